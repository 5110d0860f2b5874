#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <vector>

// Comma-separated values as spreadsheets write them: fields separated by ",", a field in
// double quotes may hold commas, line breaks and doubled quotes, records end with LF, CR LF
// or CR. The text is UTF-8; a byte-order mark at its start is skipped.
namespace vesk::cli {

// The longest record read; a longer one is skipped and reported.
inline constexpr qsizetype kMebibyte = qsizetype{1024} * 1024;
inline constexpr qsizetype kMaxCsvRecordBytes = kMebibyte;

enum class CsvProblem {
    None,
    UnclosedQuote, // a quote left open at the end of the text
    TooLong,       // more than the reader's limit; its fields are dropped
};

struct CsvRecord {
    QStringList fields;
    qint64 line = 0; // the line the record starts on, from 1
    CsvProblem problem = CsvProblem::None;
    qint64 quoteLine = 0; // the line where the quote left open began
};

// Reads one record at a time, holding no more than one record and a block of the input.
class CsvReader {
public:
    explicit CsvReader(QIODevice& input, qsizetype maxRecordBytes = kMaxCsvRecordBytes);

    // The next record; false at the end of the input or when it cannot be read.
    bool next(CsvRecord& record);

    qint64 bytesRead() const { return m_bytesRead; }
    // The input failed (not its end); the system's text for why.
    bool readFailed() const { return m_readFailed; }
    QString errorString() const { return m_input.errorString(); }

private:
    // The next byte, or -1 at the end (or on a failed read).
    int get();
    int peek();
    bool refill();
    // Reads up to the record's end; false when `limited` and the record grew past the limit.
    // Nothing is kept of a record that is TooLong already.
    bool scan(CsvRecord& record, bool& quoted, bool limited);
    void takeOrdinaryBytes(bool quoted, bool keep);
    void endField(CsvRecord& record);
    void noteLineEnd(char c);

    QIODevice& m_input;
    qsizetype m_maxRecordBytes;
    QByteArray m_block;
    qsizetype m_pos = 0;
    qint64 m_bytesRead = 0;
    qint64 m_line = 1;
    QByteArray m_field;
    // Each field on its own, a leading U+FEFF kept: only the text's first is a byte-order mark.
    QStringDecoder m_decoder;
    qsizetype m_recordBytes = 0;
    qsizetype m_lastFieldCount = 0; // of the record before, up to a limit
    bool m_started = false;         // a field has been read: a byte-order mark is no longer skipped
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
    explicit CsvLineWriter(QByteArray& out)
        : m_out(out) {}

    void field(QStringView text);
    void emptyFields(qsizetype count);
    // A number in its shortest decimal form (see ShortestDecimal.h); never quoted.
    void number(double value);
    void endLine();

private:
    // Room for `count` more bytes at the end of the text.
    char* grow(qsizetype count);
    // The separator before a field, when it is not the line's first, and room for the field.
    char* beginField(qsizetype room);

    QByteArray& m_out;
    bool m_lineStarted = false;
};

// One record, its fields quoted where they must be, ended by LF.
QString csvLine(const QStringList& fields);

// "line 12: a quote opened on line 11 is not closed" and the like; empty for a sound record.
QString csvProblemText(const CsvRecord& record);

} // namespace vesk::cli
