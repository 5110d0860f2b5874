#pragma once

#include "model/Boxes.h"

#include <QString>
#include <deque>
#include <optional>
#include <vector>

// A Boxes fake for tests: every box must have been expected, by its title, with the answer
// to give. It records every box shown, fails the test on a box nobody expected or on a
// title that differs, and at its end on an expected box that never came.
namespace vesk::testing_support {

class ScriptedBoxes final : public Boxes {
public:
    ScriptedBoxes() = default;
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;
    ~ScriptedBoxes() override;

    // The next box is a message with this title; it is answered with button `button`.
    void expectMessage(const QString& title, int button = 0);
    // The next box is an input box with this title; it is answered with `answer`.
    void expectText(const QString& title, std::optional<QString> answer);

    int showMessage(const BoxRequest& request) override;
    std::optional<QString> askText(const TextRequest& request) override;
    // Notes need no expectation: they are only recorded.
    void showNote(const QString& text) override { m_notes.push_back(text); }

    const std::vector<BoxRequest>& messages() const { return m_messages; }
    const std::vector<TextRequest>& texts() const { return m_texts; }
    const std::vector<QString>& notes() const { return m_notes; }
    int boxCount() const { return static_cast<int>(m_messages.size() + m_texts.size()); }
    bool allAnswered() const { return m_expected.empty(); }

private:
    struct Expected {
        bool text = false;
        QString title;
        int button = 0;
        std::optional<QString> answer;
    };
    std::optional<Expected> next(bool text, const QString& title);

    std::deque<Expected> m_expected;
    std::vector<BoxRequest> m_messages;
    std::vector<TextRequest> m_texts;
    std::vector<QString> m_notes;
};

// A readable line for a failing comparison.
QString describe(const BoxRequest& request);

} // namespace vesk::testing_support
