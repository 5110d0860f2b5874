#pragma once

#include "DocumentFixtures.h"
#include "ScriptedBoxes.h"
#include "model/Desktop.h"
#include "documents/DocumentContext.h"
#include "documents/DocumentState.h"
#include "model/DesignGeometry.h"
#include "model/PositionedBoxes.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A program folder of its own, scripted boxes, a desktop that records what it opens and a
// fixed date: what a document command runs against in a test.
namespace vesk::testing_support {

class RecordingDesktop final : public Desktop {
public:
    bool openFile(const QString& path) override {
        if (!opens) {
            return false;
        }
        opened.append(path);
        return true;
    }
    bool openUrl(const QString&) override { return false; }
    bool startProgram(const QString&, const QStringList&) override { return false; }

    QStringList opened;
    bool opens = true; // false: no program opens anything
};

class CommandTest : public ::testing::Test {
protected:
    QString programFolder() const { return m_folder.path(); }
    QString reports() const { return m_folder.path() + QStringLiteral("/Ispisi"); }
    QString offers() const { return m_folder.path() + QStringLiteral("/Ponude"); }

    QTemporaryDir m_folder;
    ScriptedBoxes m_boxes;
    DesignGeometry m_geometry;
    PositionedBoxes m_positioned{m_boxes, m_geometry};
    RecordingDesktop m_desktop;
    FixedClock m_clock;
    DocumentContext m_context{m_positioned, m_desktop, m_clock, m_folder.path(), kTestVersion, 50};
    DocumentState m_documents;
};

} // namespace vesk::testing_support
