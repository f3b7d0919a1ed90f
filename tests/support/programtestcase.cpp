/*
 * Builds a new Program before each test and destroys it afterwards, emptying the clipboard first
 * so that nothing copied carries over.
 */
#include "programtestcase.h"

#include "startup.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace vork::test {

void ProgramTestCase::initTestCase() {
    prepareApplication(*qobject_cast<QApplication *>(qApp));
}

void ProgramTestCase::init() {
    QGuiApplication::clipboard()->clear();
    m_program = std::make_unique<Program>();
    m_main = m_program->start();
    QVERIFY(m_main);
}

void ProgramTestCase::cleanup() {
    // Cleared first, as the reset deletes the window.
    m_main = nullptr;
    m_program.reset();
    settle();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

} // namespace vork::test
