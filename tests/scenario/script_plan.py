# What the painting sessions' plans share: page points in the script's screen terms, the
# drags and clicks of the tools, and the command line of a plan.
#
#   PLAN.py script LETTER        the input script, on standard output
#   PLAN.py check LETTER DIR     the shots in DIR; the errors printed, status 1 with any
import sys

from main_screen import Layout


class ScriptPlan:
    FORMATS = {"k": (640, 480, 16), "w": (1024, 768, 256)}

    def __init__(self, letter):
        width, height, colours = self.FORMATS[letter]
        self.letter = letter
        self.layout = Layout(letter, width, height, colours)
        self.top = self.layout.view[1]
        self.away = (self.layout.toolbox_x + 4, height - 4)
        self.lines = ["key ."]  # the one-pixel brush

    def at(self, p):
        return f"{p[0]} {p[1] + self.top}"

    def drag(self, a, b):
        self.lines += [f"move {self.at(a)}", "wait 1", "down", f"move {self.at(b)}", "up"]

    def click(self, p):
        self.lines += [f"move {self.at(p)}", "wait 1", "down", "up"]

    def script(self):
        return "\n".join(self.lines + ["end"]) + "\n"


def run_plan(plan_class):
    mode, letter = sys.argv[1], sys.argv[2]
    plan = plan_class(letter)
    plan.build()
    if mode == "script":
        sys.stdout.write(plan.script())
        return 0
    errors = plan.check(sys.argv[3])
    for e in errors:
        print(e)
    return 1 if errors else 0
