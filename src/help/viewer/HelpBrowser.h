#pragma once

#include "help/chm/ChmHelpFile.h"

#include <QStringList>
#include <QTextBrowser>
#include <QUrl>

// A text browser whose pages, style sheets and pictures come from one help file
// ("chm:/folder/page.htm"). Links inside the file are followed here; web and mail
// links go to the user's own programs; nothing else is opened. Without a file it
// shows nothing.
namespace vesk {

class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    void setHelpFile(chm::ChmHelpFile* file) { m_file = file; }

    static QUrl urlFor(const chm::ArchiveTarget& target);

    // The archive path of the page shown, empty when none.
    QString shownPath() const;

    // Shows the page a link leads to, resolved against the page shown.
    void followLink(const QUrl& link);

    // Marks the words of the page shown that start with one of the (folded) terms;
    // an empty list takes the marks away. Returns how many words were marked.
    int markTerms(const QStringList& terms);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString missingPage(const QString& path) const;

    chm::ChmHelpFile* m_file = nullptr;
};

} // namespace vesk
