/*
 * Gives the tests raw objects out of the committed fixture.chm, opening the archive anew on each
 * call.
 */
#pragma once

#include "help/chm/ChmArchive.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

// The objects of the committed test help file (tests/help/data/fixture.chm).
namespace vesk::chm {

inline QString helpData(const char* name) {
    return QStringLiteral(VESK_HELP_DATA "/") + QString::fromUtf8(name);
}

// Problems are recorded with ADD_FAILURE, since FAIL cannot be used in a function that returns a
// value. The test fails but runs on with empty bytes.
inline QByteArray fixtureObject(const char* archivePath) {
    std::unique_ptr<ChmArchive> archive = ChmArchive::open(helpData("fixture.chm"));
    if (!archive) {
        ADD_FAILURE() << "fixture.chm does not open";
        return {};
    }
    const std::optional<QByteArray> bytes = archive->readObject(QString::fromUtf8(archivePath));
    if (!bytes)
        ADD_FAILURE() << "fixture.chm has no " << archivePath;
    return bytes.value_or(QByteArray());
}

} // namespace vesk::chm
