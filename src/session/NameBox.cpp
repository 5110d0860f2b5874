/*
 * Selects the job's name on focus and takes over and records its edits.
 */
#include "NameBox.h"

#include "RenderOnReturn.h"

namespace vesk {

void NameBox::focused() {
    const RenderOnReturn rendered{m_core};
    // An empty name gives a selection of length 0.
    m_state.nameSelection.select(0, static_cast<int>(m_state.jobName.size()));
}

void NameBox::edited(const QString& text) {
    const RecordedEntry recorded(m_core.recorder(), RecordedAction::Name,
                                 [&] { return QJsonArray{text}; });
    const RenderOnReturn rendered{m_core};
    m_state.jobName = text;
}

} // namespace vesk
