#pragma once

#include "help/chm/ChmHelpFile.h"

#include <QTextBrowser>
#include <QUrl>

// A text browser whose pages, style sheets and pictures come from one help file
// ("chm:/folder/page.htm"). Links inside the file are followed here; web and mail
// links go to the user's own programs; nothing else is opened.
namespace vesk {

class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(chm::ChmHelpFile& file, QWidget* parent = nullptr);

    static QUrl urlFor(const chm::ArchiveTarget& target);

    // Shows the page a link leads to, resolved against the page shown.
    void followLink(const QUrl& link);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString missingPage(const QString& path) const;

    chm::ChmHelpFile& m_file;
};

} // namespace vesk
