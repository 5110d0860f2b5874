/*
 * Shows the office's details in text boxes with a small preview of the logo, and gives them back
 * through details(). The text boxes hold their own values until they are read, while the logo's
 * path lives in m_logoPath, which only showLogo() changes. Opening the dialog, choosing a picture
 * and removing it all pass through that method, so the preview and the path agree. Nothing is
 * stored here.
 */
#include "OfficeDialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLogoPreviewPixels = 64;

QLineEdit* field(const QString& name, const QString& text, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

OfficeDialog::OfficeDialog(const OfficeDetails& office, QWidget* parent)
    : QDialog(parent)
    , m_name(field(u"txtUredNaziv"_s, office.name, this))
    , m_address(field(u"txtUredAdresa"_s, office.address, this))
    , m_oib(field(u"txtUredOib"_s, office.oib, this))
    , m_telephone(field(u"txtUredTelefon"_s, office.telephone, this))
    , m_email(field(u"txtUredEposta"_s, office.email, this))
    , m_logo(new QLabel(this)) {
    setObjectName(u"frmUred"_s);
    setWindowTitle(u" Podaci ureda"_s);
    // The validator matches the whole text, so it lets in digits only and at most eleven. Fewer
    // digits and an empty box also pass, and no check digit is calculated.
    m_oib->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,11}"_s), m_oib));
    m_logo->setObjectName(u"lblUredLogo"_s);
    // Keeps room for the picture, so the row does not collapse when a short text stands in its
    // place.
    m_logo->setMinimumSize(kLogoPreviewPixels, kLogoPreviewPixels);

    auto* choose = new QPushButton(u"Oda&beri…"_s, this);
    choose->setObjectName(u"cmdUredLogo"_s);
    auto* remove = new QPushButton(u"U&kloni"_s, this);
    remove->setObjectName(u"cmdUredBezLogotipa"_s);
    connect(choose, &QPushButton::clicked, this, &OfficeDialog::chooseLogo);
    // An empty path is how showLogo() is told that there is no logo.
    connect(remove, &QPushButton::clicked, this, [this] { showLogo({}); });
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(m_logo);
    logoRow->addWidget(choose);
    logoRow->addWidget(remove);
    logoRow->addStretch();

    auto* form = new QFormLayout;
    form->addRow(u"&Naziv:"_s, m_name);
    form->addRow(u"&Adresa:"_s, m_address);
    form->addRow(u"&OIB:"_s, m_oib);
    form->addRow(u"&Telefon:"_s, m_telephone);
    form->addRow(u"&E-pošta:"_s, m_email);
    // A row of several widgets gets no label of the form's with a buddy: name its own.
    auto* logoLabel = new QLabel(u"&Logotip:"_s, this);
    logoLabel->setBuddy(choose);
    form->addRow(logoLabel, logoRow);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(u"&Spremi"_s, QDialogButtonBox::AcceptRole)->setObjectName(u"cmdSpremi"_s);
    buttons->addButton(u"O&dustani"_s, QDialogButtonBox::RejectRole)
        ->setObjectName(u"cmdOdustani"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // A stored path whose image can no longer be read is dropped already here, so accepting the
    // dialog then returns details without a logo.
    showLogo(office.logoPath);
}

// The values are filled in by position, so their order must follow OfficeDetails. Outer spaces are
// cut from the typed texts but not from the path.
OfficeDetails OfficeDialog::details() const {
    return {m_name->text().trimmed(),      m_address->text().trimmed(), m_oib->text().trimmed(),
            m_telephone->text().trimmed(), m_email->text().trimmed(),   m_logoPath};
}

void OfficeDialog::chooseLogo() {
    QStringList patterns;
    // The filter offers what the installed image plugins can read: formats png and jpg give "Slike
    // (*.png *.jpg)".
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        patterns << u"*."_s + QString::fromLatin1(format);
    }
    const QString path =
        QFileDialog::getOpenFileName(this, u"Logotip ureda"_s, QFileInfo(m_logoPath).absolutePath(),
                                     u"Slike ("_s + patterns.join(u' ') + u")"_s);
    // A cancelled file dialog returns an empty path; passing it on would remove the present logo.
    if (!path.isEmpty()) {
        showLogo(path);
    }
}

// A path whose image cannot be read is kept off the documents, and the preview says so.
void OfficeDialog::showLogo(const QString& path) {
    // No path and an unreadable file both end as a null image. The path tells them apart only for
    // the text shown.
    const QImage image = path.isEmpty() ? QImage() : QImage(path);
    if (image.isNull()) {
        m_logoPath.clear();
        m_logo->setPixmap({});
        m_logo->setText(path.isEmpty() ? u"bez logotipa"_s : u"slika nije čitljiva"_s);
        return;
    }
    m_logoPath = path;
    m_logo->setText({});
    // Fits the picture into the square without distortion: 200 by 100 pixels become 64 by 32, and
    // a smaller picture is enlarged. Only the preview is scaled; the path still leads to the
    // original file.
    m_logo->setPixmap(QPixmap::fromImage(image.scaled(
        kLogoPreviewPixels, kLogoPreviewPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace vesk
