#pragma once

#include "model/Desktop.h"
#include "shell/ProgramVersion.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// The about box frmOprog: title, the description from the main window's caption,
// the version, and the links to the maker's web site and mail address. Modal;
// closed by "&Izlaz", Enter, Escape, or after the mail link was used. The child
// widgets carry the names lblTitle, lblOpis, lblVersion, lblW, lblWeb, lblCopr,
// lblEmail, imgEmblem and cmdOK.
namespace vesk {

struct AboutContent {
    QString mainCaption; // the main window's caption (mainWindowCaption)
    ProgramVersion version;
    QString webAddress;  // makerWebUrl
    QString mailAddress; // makerMailAddress
};

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(const AboutContent& content, Desktop& desktop, QWidget* parent = nullptr);

    // Where the box's top left corner goes so that its centre lies on the main
    // window's centre; pixels.
    static QPoint centredOn(const QRect& mainFrame, const QSize& boxFrame);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* addLabel(const char* name, int left, int top, int width, int height,
                     const QString& text);
    void setLinkLook(QLabel* link, bool hovered);
    void openWeb();
    void openMail();

    Desktop& m_desktop;
    QString m_webAddress;
    QString m_mailAddress;
    QLabel* m_web = nullptr;
    QLabel* m_mail = nullptr;
};

} // namespace vesk
