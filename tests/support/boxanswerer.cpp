#include "boxanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace vork::test {

namespace {

// The box in front: the modal one, or any box on screen should one fail to
// be modal.
QMessageBox *openBox() {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        return box;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

BoxAnswerer::BoxAnswerer(Picker pick, std::chrono::milliseconds interval) : m_pick(std::move(pick)) {
    connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
    m_timer.start(interval);
}

BoxAnswerer::BoxAnswerer(QList<Answer> answers)
    : BoxAnswerer([this](const SeenBox &box) {
          if (!m_answers.isEmpty())
              return m_answers.takeFirst();
          qWarning("an unexpected box: %s", qPrintable(box.title));
          return box.buttons.size() > 1 ? Answer::No : Answer::Ok;
      }) {
    m_answers = std::move(answers);
}

bool BoxAnswerer::done() const {
    return m_answers.isEmpty() && !openBox();
}

void BoxAnswerer::poll() {
    QMessageBox *box = openBox();
    if (!box || !box->isVisible())
        return;
    // Boxes follow each other on the stack and may share an address: the
    // pointer is cleared when the one answered last is gone.
    if (box == m_last) {
        // An answered box closes at once; one still here ignored its answer.
        if (m_sinceAnswer.isValid() && m_sinceAnswer.elapsed() > 2000) {
            m_ignored << box->windowTitle();
            m_sinceAnswer.invalidate();
            box->done(0);
        }
        return;
    }
    m_last = box;
    m_sinceAnswer.invalidate();

    SeenBox seen;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.hasIcon = box->icon() != QMessageBox::NoIcon;
    seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
    seen.standardButtons = box->standardButtons();
    for (QAbstractButton *button : box->buttons())
        seen.buttons << button->text().remove(QLatin1Char('&'));
    if (QPushButton *button = box->defaultButton())
        seen.defaultButton = button->text().remove(QLatin1Char('&'));
    seen.answer = m_pick(seen);
    m_seen << seen;

    // Given from the event loop rather than from here, after whatever the
    // picker queued: a click it sends elsewhere while the box is up lands
    // first. Should that click open another box, this timer is free to
    // answer it.
    QMetaObject::invokeMethod(
        this, [this, box = QPointer<QMessageBox>(box), answer = seen.answer] { give(box, answer); },
        Qt::QueuedConnection);
}

void BoxAnswerer::give(QMessageBox *box, Answer answer) {
    if (!box || !box->isVisible())
        return;
    m_sinceAnswer.start();
    const auto click = [box](QMessageBox::StandardButton which) {
        QAbstractButton *button = box->button(which);
        if (!button) {
            qWarning("the box %s has no such button", qPrintable(box->windowTitle()));
            return;
        }
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          button->mapTo(box, button->rect().center()));
    };
    QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
    switch (answer) {
    case Answer::Yes:
        click(QMessageBox::Yes);
        break;
    case Answer::No:
        click(QMessageBox::No);
        break;
    case Answer::Ok:
        click(QMessageBox::Ok);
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
