"""The running window as a screen reader works it, through AT-SPI (pyatspi).

Run by readers-on-x-server beside the program. Each step waits on what the program reports,
for at most 30 seconds; a step that does not come fails the test with what was awaited.
"""
import sys
import time

import pyatspi

END = " 15.0"  # the read-out with P at its end


def fail(message):
    print("readers-on-x-server: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, seconds=30):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            fail("still not " + what + " after %d s" % seconds)
        time.sleep(0.02)  # the program's news arrive meanwhile


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "kansu":
            return app
    return None


def find(node, name, role):
    if node.name == name and node.getRole() == role:
        return node
    for child in node:
        if child is not None:
            found = find(child, name, role)
            if found is not None:
                return found
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def do(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        fail("%s offers no %s, only %s" % (node.name, action, names))
    actions.doAction(names.index(action))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


app = wait_for("the window in AT-SPI", application)
window = wait_for("the window's controls", lambda: find(app, "終了", pyatspi.ROLE_PUSH_BUTTON) and app)
table = find(window, "x と y の表", pyatspi.ROLE_IMAGE)
# The graph takes the keys of the prediction: a place to work in, as the board is.
graph = find(window, "y と x のグラフ", pyatspi.ROLE_PANEL)
table_box = find(window, "表", pyatspi.ROLE_CHECK_BOX)
auto = find(window, "自動", pyatspi.ROLE_PUSH_BUTTON)
stop = find(window, "ストップ", pyatspi.ROLE_PUSH_BUTTON)
end = find(window, "終了", pyatspi.ROLE_PUSH_BUTTON)
read_out = find(window, "点Ｐが動いた距離 x（cm）", pyatspi.ROLE_TEXT)
speed = find(window, "速度", pyatspi.ROLE_COMBO_BOX)
if None in (table, graph, table_box, auto, stop, end, read_out, speed):
    fail("a control is missing from the window")

# The table and the graph lie beyond the window until 表 or グラフ brings them in.
if showing(table) or showing(graph):
    fail("the table or the graph shows while it lies beyond the window")
do(table_box, "Toggle")
wait_for("the table showing once 表 is ticked", lambda: showing(table))
if showing(graph):
    fail("the graph shows with only 表 ticked")
do(speed, "ShowMenu")
do(speed, "ShowMenu")

# A Press on 自　動 returns at once, as a click does: the run (30 steps of 0.25 s at speed 50)
# is still going when it returns, and goes on.
do(auto, "Press")
at_return = text_of(read_out)
if at_return == END:
    fail("the Press on 自　動 returned only once the run was over")
wait_for("the read-out moving after the Press returned",
         lambda: text_of(read_out) not in (at_return, " 0.0"))
do(stop, "Press")
wait_for("自　動 usable again after ストップ",
         lambda: auto.getState().contains(pyatspi.STATE_SENSITIVE))
if text_of(read_out) == END:
    fail("ストップ did not stop the run before its end")

do(end, "Press")
