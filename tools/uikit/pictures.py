"""The pictures one generator writes: each is registered under its name with the function that
draws it, drawn only when written, and written once however often the UI uses it."""


class PictureSet:
    def __init__(self, canvas):
        self._made = {}  # name -> function making its PNG bytes
        self._canvas = canvas  # the canvas class this generator draws on

    def drawn(self, name, w, h, paint):
        """Adds a w x h picture that paint(canvas) draws; returns its name."""
        def make():
            c = self._canvas(w, h)
            paint(c)
            return c.png()
        return self.register(name, make)

    def register(self, name, make):
        """Adds a picture (the first function given for a name draws it); returns its name."""
        self._made.setdefault(name, make)
        return name

    def write_all(self, write_bytes, skip=None):
        """Writes textures/NAME.png for each picture not skipped; returns every name, sorted."""
        for name, make in sorted(self._made.items()):
            rel = "textures/%s.png" % name
            if not (skip and skip(rel)):
                write_bytes(rel, make())
        return sorted(self._made)
