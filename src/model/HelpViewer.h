#pragma once

#include <QString>

// The compiled-help viewer: shows a help file at its contents or at a numeric
// context id, and closes every help window it opened.
namespace vesk {

class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    // Opens the help file at its default page when topic is empty, else at the
    // context id that topic holds as a whole number. False when no window could
    // be started (missing file, no viewer program).
    virtual bool openHelpFile(const QString& path, const QString& topic) = 0;

    // Closes every help window opened through this viewer.
    virtual void closeAll() = 0;
};

} // namespace vesk
