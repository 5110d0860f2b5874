#pragma once

#include "help/viewer/HelpWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// A help window shown on a help file at its default page or at a context id, and made the
// active window so that keys and shortcuts reach it; null, and a failure, when the file does
// not open.
namespace vesk {

inline std::unique_ptr<HelpWindow> openHelpWindow(const QString& path,
                                                  std::optional<quint32> contextId) {
    chm::HelpFileError error = chm::HelpFileError::None;
    auto file = chm::ChmHelpFile::open(path, error);
    if (!file) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return nullptr;
    }
    auto window = std::make_unique<HelpWindow>(std::move(file), QFileInfo(path).completeBaseName());
    window->showStart(contextId);
    window->show();
    QApplication::setActiveWindow(window.get());
    return window;
}

// The small help file of tests/help/data/fixture.
inline std::unique_ptr<HelpWindow> openFixture(std::optional<quint32> contextId) {
    return openHelpWindow(QStringLiteral(VESK_HELP_DATA "/fixture.chm"), contextId);
}

} // namespace vesk
