"""Separate blots of ink: the middles of the groups of touching points of a set."""


def blot_middles(ink):
    """The middle (x, y) of every group of points of `ink` (a set, emptied) joined by a side."""
    middles = []
    while ink:
        todo = [ink.pop()]
        blot = []
        while todo:
            x, y = todo.pop()
            blot.append((x, y))
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in ink:
                    ink.remove(n)
                    todo.append(n)
        middles.append((sum(p[0] for p in blot) / len(blot), sum(p[1] for p in blot) / len(blot)))
    return middles
