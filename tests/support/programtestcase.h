#pragma once

// The frame of every suite that drives the whole program: each test starts
// a fresh program with its main window on screen, and ends by checking that
// no window outlived it.

#include "programfixture.h"

#include <QObject>

#include <memory>

namespace vork::test {

class ProgramTestCase : public QObject {
    Q_OBJECT

  protected:
    std::unique_ptr<Program> m_program;
    QWidget *m_main = nullptr;

  private slots:
    void initTestCase();
    void init();
    void cleanup();
};

} // namespace vork::test
