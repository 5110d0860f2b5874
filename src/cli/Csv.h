#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Separated values as spreadsheets write them: fields separated by ",", ";" or a tab, a field in
// double quotes may hold separators, line breaks and doubled quotes, records end with LF,
// CR LF or CR. The text is UTF-8; a byte-order mark at its start is skipped.
namespace vesk::cli {

// The longest record read; a longer one is skipped and reported.
inline constexpr qsizetype kMebibyte = qsizetype{1024} * 1024;
inline constexpr qsizetype kMaxCsvRecordBytes = kMebibyte;

enum class CsvProblem {
    None,
    UnclosedQuote, // a quote left open at the end of the text
    TooLong,       // more than the reader's limit; its fields are dropped
};

// How the fields of a line are told apart and how a number is written: a spreadsheet in a
// locale with the decimal comma separates by ";".
struct CsvStyle {
    char separator = ',';
    char decimalPoint = '.';
};
CsvStyle csvStyleOf(char separator);

struct CsvRecord {
    QStringList fields;
    qint64 line = 0; // the line the record starts on, from 1
    CsvProblem problem = CsvProblem::None;
    qint64 quoteLine = 0; // the line where the quote left open began
};

// A record as read, before its fields are split: its bytes without the line end that closes
// it, where the reader appended them.
struct RawCsvRecord {
    qsizetype begin = 0;
    qsizetype size = 0;
    qint64 line = 0; // the line the record starts on, from 1
    CsvProblem problem = CsvProblem::None;
    qint64 quoteLine = 0;   // the line where the quote left open began
    bool textStart = false; // the text's first record: a U+FEFF starting it is a byte-order mark
};

// The fields of a record read whole; a TooLong record has none.
QStringList csvFields(QByteArrayView bytes, const RawCsvRecord& record, char separator);
// The first separator outside quotes in a record's bytes: ",", ";" or a tab; none for a
// record of one field.
std::optional<char> firstCsvSeparator(QByteArrayView record);

// Reads one record at a time, holding no more than one record and a block of the input.
// Where a record ends depends only on quotes and line ends, so the records can be read
// before their separator is known and split elsewhere.
class CsvReader {
public:
    explicit CsvReader(QIODevice& input, qsizetype maxRecordBytes = kMaxCsvRecordBytes);

    // The next record split at `separator`; false at the end of the input or when it cannot
    // be read.
    bool next(CsvRecord& record, char separator = ',');
    // The next record's bytes appended to `bytes`; the same ends.
    bool next(RawCsvRecord& record, QByteArray& bytes);

    qint64 bytesRead() const { return m_bytesRead; }
    // The input failed (not its end); the system's text for why.
    bool readFailed() const { return m_readFailed; }
    QString errorString() const { return m_input.errorString(); }

private:
    // The next byte, or -1 at the end (or on a failed read).
    int get();
    int peek();
    bool refill();
    // Reads up to the record's end, appending its bytes to `bytes` when `keep`; false when
    // `limited` and the record grew past the limit.
    bool scan(RawCsvRecord& record, QByteArray& bytes, bool& quoted, bool limited, bool keep);
    void takeOrdinaryBytes(QByteArray& bytes, bool keep);
    void noteLineEnd(char c);

    QIODevice& m_input;
    qsizetype m_maxRecordBytes;
    QByteArray m_block;
    qsizetype m_pos = 0;
    qint64 m_bytesRead = 0;
    qint64 m_line = 1;
    QByteArray m_record; // the bytes of the record next(CsvRecord&) splits
    qsizetype m_recordBytes = 0;
    bool m_started = false; // a record has been read: a byte-order mark is no longer skipped
    bool m_atEnd = false;
    bool m_skipping = false; // the rest of a record over the limit is still to be skipped
    bool m_skipQuoted = false;
    bool m_readFailed = false;
};

// Every record of a whole text.
std::vector<CsvRecord> readCsv(QByteArrayView text);

// Writes one record at a time onto the end of a UTF-8 text: its fields quoted where they
// must be, the record ended by LF.
class CsvLineWriter {
public:
    explicit CsvLineWriter(QByteArray& out, CsvStyle style = {})
        : m_out(out)
        , m_style(style) {}

    void field(QStringView text);
    void emptyFields(qsizetype count);
    // A number in its shortest decimal form (see ShortestDecimal.h) with the style's decimal
    // point; never quoted.
    void number(double value);
    void endLine();

private:
    // Room for `count` more bytes at the end of the text.
    char* grow(qsizetype count);
    // The separator before a field, when it is not the line's first, and room for the field.
    char* beginField(qsizetype room);

    QByteArray& m_out;
    CsvStyle m_style;
    bool m_lineStarted = false;
};

// One record, its fields quoted where they must be, ended by LF.
QString csvLine(const QStringList& fields, CsvStyle style = {});

// "line 12: a quote opened on line 11 is not closed" and the like; empty for a sound record.
QString csvProblemText(const CsvRecord& record);

} // namespace vesk::cli
