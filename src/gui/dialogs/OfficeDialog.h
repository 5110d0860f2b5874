#pragma once

#include "documents/OfficeDetails.h"

#include <QDialog>

class QLabel;
class QLineEdit;

// "Podaci ureda": the office's name, address, OIB, telephone, e-mail and an optional logo
// image, which head every PDF document. The caller stores what the user accepted.
namespace vesk {

class OfficeDialog : public QDialog {
    Q_OBJECT
public:
    explicit OfficeDialog(const OfficeDetails& office, QWidget* parent = nullptr);

    OfficeDetails details() const;

private:
    void chooseLogo();
    void showLogo(const QString& path);

    QLineEdit* m_name;
    QLineEdit* m_address;
    QLineEdit* m_oib;
    QLineEdit* m_telephone;
    QLineEdit* m_email;
    QLabel* m_logo;
    QString m_logoPath;
};

} // namespace vesk
