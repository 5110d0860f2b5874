// The column writer of the reports and offers, driven by arbitrary text and columns: every
// operation ends in the column it promises, and the file holds one byte per character, which
// read back give the same lines.
#include "FuzzSupport.h"
#include "documents/Cp1250.h"
#include "documents/TextColumns.h"

#include <QStringDecoder>
#include <algorithm>

namespace {

// The fuzzer's bytes as a script of writer operations.
class Script {
public:
    Script(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size) {}

    bool atEnd() const { return m_at >= m_size; }
    // Past the end this gives 0 without moving on, so an operation cut short by the end of the
    // input still gets its operands.
    std::uint8_t byte() { return atEnd() ? 0 : m_data[m_at++]; }
    // A column from -128 to 383: before column 1, on the page and past its width.
    int column() { return static_cast<int>(byte()) + static_cast<int>(byte() % 2) * 256 - 128; }
    QString text() {
        const std::size_t length = std::min<std::size_t>(byte(), m_size - std::min(m_at, m_size));
        QString result = vesk::fuzz::fuzzText(m_data + m_at, length);
        m_at += length;
        return result;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Expected positions are measured on the windows-1250 form, not on the raw input. Converting that
// form again must change nothing.
int shownLength(const QString& text) {
    const QString shown = vesk::cp1250Text(text);
    VESK_FUZZ_CHECK(vesk::cp1250Text(shown) == shown);
    return static_cast<int>(shown.size());
}

// Counts two bytes for the "\r\n" of each line: the lines "ab" and "" must make 4 + 2 = 6 bytes.
void checkFile(const QStringList& lines) {
    const QByteArray bytes = vesk::encodeLines(lines);
    qsizetype characters = 0;
    for (const QString& line : lines) {
        VESK_FUZZ_CHECK(vesk::cp1250Text(line) == line);
        characters += line.size() + 2;
    }
    VESK_FUZZ_CHECK(bytes.size() == characters);
    QStringDecoder windows1250("windows-1250");
    const QString decoded = windows1250.decode(bytes);
    VESK_FUZZ_CHECK(!windows1250.hasError());
    // join() puts breaks between lines, so the last line's own break is added here; no lines at
    // all must decode to empty text.
    VESK_FUZZ_CHECK(decoded ==
                    (lines.isEmpty() ? QString() : lines.join(u"\r\n") + QStringLiteral("\r\n")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Script script(data, size);
    vesk::TextColumns columns;
    // Each round takes at least its operation byte, so the loop ends.
    while (!script.atEnd()) {
        const int before = columns.column();
        const qsizetype linesBefore = columns.lines().size();
        switch (script.byte() % 7) {
        case 0: {
            const int column = script.column();
            columns.tab(column);
            VESK_FUZZ_CHECK(columns.column() == std::max(1, column));
            // Going left needs a new line: from column 10 to 5 adds one, from 5 to 10 adds none.
            // Columns below 1 count as 1.
            VESK_FUZZ_CHECK(columns.lines().size() ==
                            linesBefore + (before > std::max(1, column) ? 1 : 0));
            break;
        }
        case 1: {
            const QString text = script.text();
            columns.write(text);
            VESK_FUZZ_CHECK(columns.column() == before + shownLength(text));
            break;
        }
        case 2: {
            const QString text = script.text();
            const int length = shownLength(text);
            columns.centred(text);
            // The end column does not depend on where the line stood before.
            VESK_FUZZ_CHECK(columns.column() == vesk::centredColumn(length) + length);
            break;
        }
        case 3: {
            const QString text = script.text();
            const int column = script.column();
            const int length = shownLength(text);
            columns.rightAligned(text, column);
            // Five characters aligned to column 20 start at 15 and leave the writer at 20; aligned
            // to column 3 they start at 1 and end at 6.
            VESK_FUZZ_CHECK(columns.column() == std::max(1, column - length) + length);
            break;
        }
        case 4:
            columns.endLine();
            VESK_FUZZ_CHECK(columns.column() == 1 && columns.lines().size() == linesBefore + 1);
            break;
        case 5: {
            const int count = script.byte() % 8;
            columns.emptyLines(count);
            VESK_FUZZ_CHECK(columns.column() == 1);
            // A started line is closed first and counts as one more: from column 4, three empty
            // lines add 4. A count of 0 still closes a started line.
            VESK_FUZZ_CHECK(columns.lines().size() == linesBefore + count + (before > 1 ? 1 : 0));
            break;
        }
        case 6:
            columns.line(script.text());
            // The text joins a line already begun, so exactly one line is added whatever the
            // column was.
            VESK_FUZZ_CHECK(columns.column() == 1 && columns.lines().size() == linesBefore + 1);
            break;
        }
    }
    checkFile(columns.lines());
    return 0;
}
