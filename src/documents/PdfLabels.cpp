#include "PdfLabels.h"

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

QString oneLine(QString text) {
    text.replace(u"\r\n"_s, u" "_s);
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString withoutColon(QString caption) {
    if (caption.endsWith(u':')) {
        caption.chop(1);
    }
    return caption;
}

} // namespace

PdfLabels pdfLabels(const WindowModel& window) {
    return {window.txtNaziv.text,   withoutColon(window.lblPv.text), window.lblcNs.text,
            window.lblValutaF.text, oneLine(window.lblOdstup.text),  window.lblMV.text};
}

} // namespace vesk
