/*
 * Runs the program's real windows inside a test and drives them with mouse and key events. Program
 * registers the same factories as start-up and records each noWindowLeft. The input helpers end
 * with settle(), so a test can check the outcome as soon as they return.
 */
#include "programfixture.h"

#include "form.h"
#include "startup.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

namespace vork::test {

Program::Program() : m_ended(&m_services, &WindowServices::noWindowLeft) {
    registerWindows(m_services);
}

// Unloading takes a window out of the services' map and only schedules its deletion, so settle()
// has to carry that out here. Ids that are not loaded are passed over.
Program::~Program() {
    for (WindowId id : kAllWindows)
        m_services.unloadWindow(id);
    settle();
}

QWidget *Program::start() {
    m_services.showWindow(WindowId::Form1);
    return waitForWindow(WindowId::Form1);
}

QWidget *Program::window(WindowId id) const {
    return m_services.window(id);
}

QList<WindowId> Program::loadedWindows() const {
    QList<WindowId> loaded;
    for (WindowId id : kAllWindows) {
        if (window(id))
            loaded << id;
    }
    return loaded;
}

QStringList Program::openWindows() const {
    QStringList names;
    for (WindowId id : loadedWindows())
        names << QLatin1String(windowName(id));
    return names;
}

// Null means either that the window is not loaded or that it was not exposed before Qt's timeout.
QWidget *Program::waitForWindow(WindowId id) const {
    QWidget *found = window(id);
    if (!found || !QTest::qWaitForWindowExposed(found))
        return nullptr;
    return found;
}

// Twips divide by 15 and truncate: 1500, 310 clicks at pixel 100, 20.
void clickAt(QWidget *window, int leftTwips, int topTwips) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, toPixels(leftTwips, topTwips));
    settle();
}

void clickOn(QWidget *control) {
    QWidget *window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      control->mapTo(window, control->rect().center()));
    settle();
}

void clickOn(QWidget *window, const char *name) {
    clickOn(control(window, name));
}

void pressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
    settle();
}

void closeBox(QWidget *window) {
    // What the window manager sends when the user clicks the close box.
    window->windowHandle()->close();
    settle();
}

// Scrolling comes first because visualItemRect() depends on the scroll position. Its rectangle is
// in viewport coordinates, hence the mapping to the window.
void clickLine(QListWidget *list, int row, Qt::KeyboardModifiers modifiers) {
    list->scrollToItem(list->item(row));
    QWidget *window = list->window();
    const QPoint point = list->viewport()->mapTo(window, list->visualItemRect(list->item(row)).center());
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, modifiers, point);
    settle();
}

int selectedLine(const QListWidget *list) {
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.first());
}

QString boxText(QWidget *window, const char *name) {
    QWidget *box = control(window, name);
    if (auto *lines = qobject_cast<QPlainTextEdit *>(box))
        return lines->toPlainText();
    if (auto *line = qobject_cast<QLineEdit *>(box))
        return line->text();
    qFatal("%s is not a text box", name);
}

// Counts code points, not UTF-16 units: a letter and one character beyond U+FFFF take three units
// but give 2.
int codePoints(QStringView text) {
    return int(text.toUcs4().size());
}

// processEvents() does not by itself run deletions deferred outside an event loop, so they are
// sent explicitly, and first.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace vork::test
