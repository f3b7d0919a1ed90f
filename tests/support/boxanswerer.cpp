#include "boxanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace vork::test {

BoxAnswerer::BoxAnswerer(QList<Answer> answers) : m_answers(std::move(answers)) {
    connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
    m_timer.start(5);
}

bool BoxAnswerer::done() const {
    return m_answers.isEmpty() && !qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

void BoxAnswerer::poll() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // Boxes follow each other on the stack and may share an address: the
    // pointer is cleared when the one answered last is gone.
    if (!box || box == m_last || !box->isVisible())
        return;
    m_last = box;

    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.hasIcon = box->icon() != QMessageBox::NoIcon;
    seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
    for (QAbstractButton *button : box->buttons())
        seen.buttons << button->text().remove(QLatin1Char('&'));
    if (QPushButton *button = box->defaultButton())
        seen.defaultButton = button->text().remove(QLatin1Char('&'));
    m_seen << seen;

    if (m_answers.isEmpty()) {
        qWarning("an unexpected box: %s", qPrintable(seen.title));
        box->button(box->buttons().size() > 1 ? QMessageBox::No : QMessageBox::Ok)->click();
        return;
    }
    QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
    switch (m_answers.takeFirst()) {
    case Answer::Yes:
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        break;
    case Answer::No:
        QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
        break;
    case Answer::Ok:
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        break;
    case Answer::Enter:
        QTest::keyClick(focus, Qt::Key_Return);
        break;
    case Answer::Escape:
        QTest::keyClick(focus, Qt::Key_Escape);
        break;
    case Answer::CloseBox:
        box->windowHandle()->close();
        break;
    }
}

} // namespace vork::test
