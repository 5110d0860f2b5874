/*
 * Expectations of both kinds wait in one queue, and showMessage and askText take them from its
 * front through next(), so a test must script its boxes in the order they will appear. Failures
 * are reported without stopping the code under test, which goes on with a fallback answer.
 */
#include "ScriptedBoxes.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace vesk::testing_support {

ScriptedBoxes::~ScriptedBoxes() {
    for (const Expected& expected : m_expected) {
        ADD_FAILURE() << "expected box never shown: \"" << expected.title.toStdString() << "\"";
    }
}

void ScriptedBoxes::expectMessage(const QString& title, int button) {
    m_expected.push_back({false, title, button, std::nullopt});
}

void ScriptedBoxes::expectText(const QString& title, std::optional<QString> answer) {
    m_expected.push_back({true, title, 0, std::move(answer)});
}

std::optional<ScriptedBoxes::Expected> ScriptedBoxes::next(bool text, const QString& title) {
    if (m_expected.empty()) {
        ADD_FAILURE() << "unexpected " << (text ? "input box" : "message box") << ": \""
                      << title.toStdString() << "\"";
        return std::nullopt;
    }
    // Copied before pop_front destroys the element. A box of the wrong kind or title still uses up
    // its entry.
    Expected expected = m_expected.front();
    m_expected.pop_front();
    EXPECT_EQ(expected.text, text) << "box \"" << title.toStdString() << "\" of the wrong kind";
    EXPECT_EQ(expected.title.toStdString(), title.toStdString());
    return expected;
}

int ScriptedBoxes::showMessage(const BoxRequest& request) {
    m_messages.push_back(request);
    const auto expected = next(false, request.title);
    return expected ? expected->button : 0;
}

std::optional<QString> ScriptedBoxes::askText(const TextRequest& request) {
    m_texts.push_back(request);
    const auto expected = next(true, request.title);
    // The caller gets the same empty result from a scripted cancel and from an unexpected box;
    // only the latter fails the test.
    return expected ? expected->answer : std::nullopt;
}

QString describe(const BoxRequest& request) {
    // The text goes in last, so a "%1" inside it is not taken for a marker.
    return QStringLiteral("\"%1\" [%2] at (%3, %4): %5")
        .arg(request.title, request.captions.join(u'|'))
        .arg(request.x)
        .arg(request.y)
        .arg(request.text);
}

} // namespace vesk::testing_support
