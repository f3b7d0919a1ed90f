#pragma once

// What the tests drive: the program's five windows over real window services,
// on the offscreen platform, with clicks and keys sent through the toolkit.

#include "twips.h"
#include "windowservices.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QWidget>

#include <memory>

namespace vork::test {

class Program {
  public:
    Program();
    ~Program();

    WindowServices &services() { return m_services; }

    // Shows the main window, as start-up does, and waits until it is on screen.
    QWidget *start();

    // The open window with that id, or null, as the window services see it.
    QWidget *window(WindowId id) const;
    // Every open window of the program, in the order Form1 to Form5.
    QList<WindowId> loadedWindows() const;
    // The same, by name.
    QStringList openWindows() const;
    // Waits for a window that the program showed.
    QWidget *waitForWindow(WindowId id) const;

    // The program asked to end, as many times as it did.
    int endCount() const { return int(m_ended.count()); }

  private:
    WindowServices m_services;
    QSignalSpy m_ended;
};

// A control of a window, by name; fails the test when it is missing.
template <class T = QWidget> T *control(QWidget *window, const char *name) {
    T *widget = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// A click at a point of the client area, in twips, sent through the window
// so that the toolkit decides which control takes it.
void clickAt(QWidget *window, int leftTwips, int topTwips);
// A click in the middle of a control, sent through its window.
void clickOn(QWidget *control);
void clickOn(QWidget *window, const char *name);
// A key pressed in whichever control holds the focus of the window.
void pressKey(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The close box of the title bar.
void closeBox(QWidget *window);
// Lets deferred deletions and posted events run.
void settle();

// A click on a line of a list, sent through its window at the place the
// line is drawn; the list is scrolled to it first when it lies out of sight.
void clickLine(QListWidget *list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The line the list shows as selected, or -1.
int selectedLine(const QListWidget *list);
// What a text box, single- or multi-line, shows.
QString boxText(QWidget *window, const char *name);

// A text's length in characters, as the club counts them.
int codePoints(QStringView text);

} // namespace vork::test

Q_DECLARE_METATYPE(vork::WindowId)
