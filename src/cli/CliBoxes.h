#pragma once

#include "model/Boxes.h"

#include <QString>
#include <deque>
#include <vector>

// The boxes of a run without a window. Every message is recorded and answered with its
// first button (a question nobody expects is closed, which counts as its last button); an
// input box takes the answer queued for it and is cancelled when none is queued.
namespace vesk::cli {

class CliBoxes final : public Boxes {
public:
    int showMessage(const BoxRequest& request) override;
    std::optional<QString> askText(const TextRequest& request) override;

    // The typed answer of the next input box.
    void queueAnswer(const QString& answer) { m_answers.push_back(answer); }
    void clearAnswers() { m_answers.clear(); }
    // Every box shown and asked forgotten, as before the first.
    void forget() {
        m_messages.clear();
        m_questions.clear();
        m_answers.clear();
    }

    const std::vector<BoxRequest>& messages() const { return m_messages; }
    const std::vector<TextRequest>& questions() const { return m_questions; }

private:
    std::vector<BoxRequest> m_messages;
    std::vector<TextRequest> m_questions;
    std::deque<QString> m_answers;
};

} // namespace vesk::cli
