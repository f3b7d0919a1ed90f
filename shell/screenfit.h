#pragma once

// Keeps a window's place on a screen the places were not made for. A window
// opens where its table puts it whenever its frame fits there; where it would
// not, at 200 % say, it moves, never shrinks, so that its whole frame lies on
// the screen's available area. Windows cannot place themselves under Wayland:
// there the compositor decides.

#include <QObject>
#include <QRect>

class QWidget;

namespace vork {

class ScreenFit : public QObject {
    Q_OBJECT

  public:
    // Fits a window that is about to be shown for the first time: at once,
    // with the frame its visible siblings have, and again once the window
    // manager has framed it.
    static void fitWhenShown(QWidget *window);

    // Where a frame goes so that it lies inside the area: where it is when it
    // does already; the area's top left edge where it is too large for it.
    static QPoint fittedFramePosition(const QRect &frame, const QRect &area);

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    explicit ScreenFit(QWidget *window);

    QWidget *m_window;
};

} // namespace vork
