/*
 * Stands in for the user: requests are kept in the order they came, and typed answers are used up
 * first in, first out.
 */
#include "CliBoxes.h"

namespace vesk::cli {

int CliBoxes::showMessage(const BoxRequest& request) {
    m_messages.push_back(request);
    return request.buttons == BoxButtons::Ok ? 0 : buttonCount(request.buttons) - 1;
}

std::optional<QString> CliBoxes::askText(const TextRequest& request) {
    m_questions.push_back(request);
    if (m_answers.empty()) {
        return std::nullopt;
    }
    QString answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

} // namespace vesk::cli
