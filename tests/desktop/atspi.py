"""What a screen reader finds in the program, read through AT-SPI.

Run by atspi.sh once the program is up on its accessibility bus. Exit status
0 when every check holds, 1 otherwise; the failures are printed.
"""
import sys
import time

import pyatspi

PROGRAM_PID = int(sys.argv[1])
MAIN = "Tout ce que vous avez toujours voulu savoir sur le VORK !"
WINDOWS = {
    "Les héros du VORK": "Les héros du VORK.",
    "Les textes du VORK": "Les textes du VORK.",
    "What is the VORK ?": "Alors c'est quoi le VORK ???",
    "Les chiffres dont nous sommes fiers.": "Tout plein de nombres à la con.",
}
failures = []


def check(condition, what):
    print(("ok: " if condition else "FAIL: ") + what)
    if not condition:
        failures.append(what)
    return condition


def wait(find, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    return None


def program():
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == PROGRAM_PID:
                return app
        except Exception:
            pass
    return None


def top_level(app, name):
    for window in app:
        if window is not None and window.name == name:
            return window
    return None


def children(accessible):
    return [child for child in accessible if child is not None]


def action_index(accessible, name):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return None, None
    for i in range(action.nActions):
        if action.getName(i).lower() == name:
            return action, i
    return None, None


def press(accessible):
    """Presses through AT-SPI; the time the call took to come back."""
    action, index = action_index(accessible, "press")
    if action is None:
        return None
    start = time.monotonic()
    action.doAction(index)
    return time.monotonic() - start


def by_name(accessible, name):
    for child in children(accessible):
        if child.name == name:
            return child
    return None


app = wait(program)
if not app:
    print("FAIL: the program never appears on the accessibility bus")
    sys.exit(1)
main = wait(lambda: top_level(app, MAIN))
if not check(main is not None, "the main window is there, named after its caption"):
    sys.exit(1)
check(main.getRoleName() == "frame", f"the main window is a frame (it is a {main.getRoleName()})")

# The four strips around the Quit button are not in the tree; what is left
# all has a name.
controls = children(main)
nameless = [c.getRoleName() for c in controls if not c.name]
check(not nameless, f"no nameless control in the main window ({nameless})")
check(len(controls) == 8, f"the main window shows 8 controls, the strips left out ({len(controls)})")

# The two labels that answer a click can be pressed, and the press returns
# before the box it opens runs; the box is modal.
# "Le BRAX", a button, opens a box of the same kind.
for caption, title, role in (("About VORK", "Version:", "label"), ("pssst...", "Pssst...", "label"),
                             ("Le BRAX", "Patience...", "push button")):
    control = by_name(main, caption)
    if not check(control is not None, f'"{caption}" is in the tree'):
        continue
    check(control.getRoleName() == role, f'"{caption}" is a {role} ({control.getRoleName()})')
    if role == "label":
        check(not control.getState().contains(pyatspi.STATE_FOCUSABLE), f'"{caption}" stays out of the tab order')
    took = press(control)
    if not check(took is not None, f'"{caption}" has a press action'):
        continue
    check(took < 2, f'pressing "{caption}" returns at once ({took:.2f} s)')
    box = wait(lambda: top_level(app, title))
    if not check(box is not None, f'pressing "{caption}" opens the box "{title}"'):
        continue
    check(box.getRoleName() in ("alert", "dialog"), f'"{title}" is an alert ({box.getRoleName()})')
    check(box.getState().contains(pyatspi.STATE_MODAL), f'"{title}" is modal')
    ok = wait(lambda: pyatspi.findDescendant(box, lambda a: a.getRoleName() == "push button"))
    if check(ok is not None and press(ok) is not None, f'"{title}" is answered from its button'):
        check(wait(lambda: top_level(app, title) is None, 5), f'"{title}" closes')

# Every window the main window opens is a frame named after its caption.
for button_caption, caption in WINDOWS.items():
    button = by_name(main, button_caption)
    if not check(button is not None and press(button) is not None, f'"{button_caption}" can be pressed'):
        continue
    window = wait(lambda: top_level(app, caption))
    if check(window is not None, f'"{caption}" opens, named after its caption'):
        check(window.getRoleName() == "frame", f'"{caption}" is a frame (it is a {window.getRoleName()})')

sys.exit(1 if failures else 0)
