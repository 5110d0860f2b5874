/*
 * Translates error codes into Croatian sentences for the user. There are two separate ways in:
 * systemErrorText looks an errno value up in a table, and fileErrorText maps Qt's own file error
 * through a switch. Both end in a general sentence for codes they do not list, so an unfamiliar
 * failure still has words to show.
 */
#include "SystemErrors.h"

#include <array>
#include <system_error>

namespace vesk {

using namespace Qt::Literals::StringLiterals;

namespace {

// Pairs a portable error name with its sentence. The text is a UTF-16 literal, which lets the
// whole table be built at compile time, as a QString member would not.
struct ErrorText {
    std::errc error;
    const char16_t* text;
};

// The errors a document, a saved calculation or a module can meet; std::errc names them
// on every platform the program builds for.
constexpr std::array kSystemErrors{
    ErrorText{std::errc::read_only_file_system, u"Disk je samo za čitanje"},
    ErrorText{std::errc::no_space_on_device, u"Na disku nema mjesta"},
    ErrorText{std::errc::file_too_large, u"Datoteka je prevelika"},
    ErrorText{std::errc::permission_denied, u"Pristup je odbijen"},
    ErrorText{std::errc::operation_not_permitted, u"Radnja nije dopuštena"},
    ErrorText{std::errc::no_such_file_or_directory, u"Datoteka ili mapa ne postoji"},
    ErrorText{std::errc::not_a_directory, u"Dio putanje nije mapa"},
    ErrorText{std::errc::is_a_directory, u"Na tom mjestu je mapa"},
    ErrorText{std::errc::file_exists, u"Datoteka već postoji"},
    ErrorText{std::errc::device_or_resource_busy, u"Datoteka je zauzeta"},
    ErrorText{std::errc::text_file_busy, u"Datoteka je zauzeta"},
    ErrorText{std::errc::resource_unavailable_try_again, u"Datoteka je privremeno nedostupna"},
    ErrorText{std::errc::io_error, u"Pogreška pri čitanju ili pisanju diska"},
    ErrorText{std::errc::filename_too_long, u"Ime datoteke je predugo"},
    ErrorText{std::errc::too_many_symbolic_link_levels, u"Previše simboličkih poveznica"},
    ErrorText{std::errc::too_many_files_open, u"Otvoreno je previše datoteka"},
    ErrorText{std::errc::too_many_files_open_in_system, u"Otvoreno je previše datoteka"},
    ErrorText{std::errc::not_enough_memory, u"Nema dovoljno memorije"},
    ErrorText{std::errc::invalid_argument, u"Neispravan zahtjev sustavu"},
    ErrorText{std::errc::cross_device_link, u"Datoteka se ne može premjestiti na drugi disk"},
    ErrorText{std::errc::no_such_device_or_address, u"Uređaj ne postoji"},
    ErrorText{std::errc::no_such_device, u"Uređaj ne postoji"},
    ErrorText{std::errc::broken_pipe, u"Primatelj je zatvorio cijev"},
    ErrorText{std::errc::interrupted, u"Prekinut poziv sustava"},
    ErrorText{std::errc::timed_out, u"Isteklo je vrijeme čekanja"},
    ErrorText{std::errc::directory_not_empty, u"Mapa nije prazna"},
    ErrorText{std::errc::bad_file_descriptor, u"Datoteka nije otvorena"},
};

} // namespace

// The values of std::errc equal the platform's errno constants, so a cast is enough to compare
// them. ENOSPC, for example, matches no_space_on_device and gives "Na disku nema mjesta". The
// search stops at the first match, so order would matter if two names shared a number on some
// platform.
QString systemErrorText(int number) {
    for (const ErrorText& entry : kSystemErrors) {
        if (static_cast<int>(entry.error) == number) {
            // No length is passed, so the text is read up to the literal's closing zero.
            return QString::fromUtf16(entry.text);
        }
    }
    // Zero also ends here, as no entry has that number; the result is never empty.
    return u"Pogreška sustava"_s;
}

// Unlike the errno lookup, this gives an empty text for NoError, so a caller can get no sentence
// when nothing failed.
QString fileErrorText(QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::NoError:
        return {};
    case QFileDevice::ReadError:
        return u"Datoteka se ne može pročitati"_s;
    case QFileDevice::WriteError:
        return u"Datoteka se ne može zapisati"_s;
    case QFileDevice::OpenError:
        return u"Datoteka se ne može otvoriti"_s;
    case QFileDevice::ResourceError:
        return u"Sustavu nedostaje mjesta ili memorije"_s;
    case QFileDevice::RenameError:
        return u"Nova datoteka ne može zamijeniti staru"_s;
    case QFileDevice::PermissionsError:
        return u"Dopuštenja datoteke ne mogu se promijeniti"_s;
    case QFileDevice::TimeOutError:
        return u"Isteklo je vrijeme čekanja"_s;
    // Covers the codes without a case of their own, such as a failed copy or resize, and any that
    // Qt may add.
    default:
        break;
    }
    return u"Pogreška pri radu s datotekom"_s;
}

} // namespace vesk
