# SPDX-License-Identifier: GPL-3.0-or-later
# A second AT-SPI client beside Orca: reads and presses what a screen reader
# would, in the program's accessible tree.
#   atspi_probe.py problem         the answer field's name, the problem posed
#   atspi_probe.py hidden-buttons  fails if a never-shown button can be pressed
#   atspi_probe.py press NAME      presses the button NAME, prints the seconds
#                                  the call took
#   atspi_probe.py allowance N     sets the time allowance to N seconds
import sys
import time

import pyatspi

HIDDEN_BUTTONS = {"Generalas", "Ellenorzes", "GeneralasKivon", "EllenorzesKivon"}


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "ternavik":
            return app
    sys.exit("the program is not on the accessibility bus")


def everything(root):
    yield root
    for child in root:
        if child is not None:
            yield from everything(child)


def answer_field(app):
    for item in everything(app):
        if item.getRole() == pyatspi.ROLE_TEXT and item.description == "Eredmény":
            return item
    sys.exit("no answer field")


def actions(item):
    try:
        action = item.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def main():
    command = sys.argv[1]
    app = program()
    if command == "problem":
        print(answer_field(app).name)
    elif command == "hidden-buttons":
        exposed = [f"{item.name} ({', '.join(actions(item))})" for item in everything(app)
                   if item.name in HIDDEN_BUTTONS and actions(item)]
        if exposed:
            sys.exit("never-shown buttons can be pressed: " + "; ".join(exposed))
    elif command == "press":
        button = next((item for item in everything(app)
                       if item.getRole() == pyatspi.ROLE_PUSH_BUTTON and item.name == sys.argv[2]), None)
        if button is None:
            sys.exit(f"no button {sys.argv[2]}")
        action = button.queryAction()
        press = next(i for i in range(action.nActions) if action.getName(i) == "Press")
        start = time.monotonic()
        action.doAction(press)
        print(f"{time.monotonic() - start:.2f}")
    elif command == "allowance":
        track = next((item for item in everything(app)
                      if item.getRole() == pyatspi.ROLE_SLIDER and item.name == "Válaszidő"), None)
        if track is None:
            sys.exit("no allowance slider")
        track.queryValue().currentValue = float(sys.argv[2])
    else:
        sys.exit(f"unknown command {command}")


main()
