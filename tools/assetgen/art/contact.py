"""Contact sheet pages: every image on a checkerboard with its name and size, and every font's
characters 32..126 drawn through its descriptor's sheet (not committed; for looking at)."""
import glob
import os

import cairo

PAGE_W, PAGE_H = 1400, 1000
MAX_W, MAX_H = 660, 480


def checker(ctx, x, y, w, h):
    ctx.save()
    ctx.rectangle(x, y, w, h)
    ctx.clip()
    for j in range(0, h, 8):
        for i in range(0, w, 8):
            c = 0.78 if (i // 8 + j // 8) % 2 else 0.62
            ctx.set_source_rgb(c, c, c)
            ctx.rectangle(x + i, y + j, 8, 8)
            ctx.fill()
    ctx.restore()


class Pages:
    def __init__(self, folder, prefix):
        self.folder, self.prefix, self.n = folder, prefix, 0
        self.new_page()

    def new_page(self):
        self.s = cairo.ImageSurface(cairo.FORMAT_RGB24, PAGE_W, PAGE_H)
        self.ctx = cairo.Context(self.s)
        self.ctx.set_source_rgb(0.2, 0.2, 0.22)
        self.ctx.paint()
        self.x, self.y, self.row_h = 10, 10, 0

    def flush(self):
        self.n += 1
        self.s.write_to_png(os.path.join(self.folder, "%s%02d.png" % (self.prefix, self.n)))

    def place(self, w, h):
        if self.x + w > PAGE_W - 10:
            self.x, self.y, self.row_h = 10, self.y + self.row_h + 24, 0
        if self.y + h + 20 > PAGE_H:
            self.flush()
            self.new_page()
        pos = (self.x, self.y)
        self.x += w + 14
        self.row_h = max(self.row_h, h)
        return pos

    def label(self, x, y, s):
        self.ctx.set_source_rgb(1, 1, 1)
        self.ctx.select_font_face("DejaVu Sans")
        self.ctx.set_font_size(11)
        self.ctx.move_to(x, y)
        self.ctx.show_text(s)

    def image(self, path):
        img = cairo.ImageSurface.create_from_png(path)
        w, h = img.get_width(), img.get_height()
        k = min(1.0, MAX_W / w, MAX_H / h)
        dw, dh = max(1, int(w * k)), max(1, int(h * k))
        if dw < 60 and dh < 60:
            k = min(2.0, 60 / max(w, h))
            dw, dh = int(w * k), int(h * k)
        x, y = self.place(max(dw, 110), dh + 14)
        checker(self.ctx, x, y, dw, dh)
        self.ctx.save()
        self.ctx.translate(x, y)
        self.ctx.scale(k, k)
        self.ctx.set_source_surface(img)
        self.ctx.get_source().set_filter(cairo.FILTER_NEAREST if k > 1 else cairo.FILTER_GOOD)
        self.ctx.paint()
        self.ctx.restore()
        self.label(x, y + dh + 12, "%s %dx%d" % (os.path.basename(path)[:-4], w, h))


def font_page(pages, data_dir, desc):
    import fonts
    info = fonts.LAST_BUILT.get(os.path.basename(desc))
    if info is None:
        return
    text_rows = ["".join(chr(c) for c in range(32, 80)), "".join(chr(c) for c in range(80, 127)),
                 "The Pirate Captain's 1000 doubloons!"]
    x, y = pages.place(1300, 3 * info["line"] + 30)
    pages.ctx.set_source_rgb(0.1, 0.3, 0.45)
    pages.ctx.rectangle(x, y, 1300, 3 * info["line"] + 12)
    pages.ctx.fill()
    for r, row in enumerate(text_rows):
        fonts.draw_string(pages.ctx, info, row, x + 8, y + info["ascent"] + r * info["line"] + 4,
                          (1, 1, 0) if r < 2 else (1, 1, 1))
    pages.label(x, y + 3 * info["line"] + 26, os.path.basename(desc))


def generate(gamedata, folder):
    os.makedirs(folder, exist_ok=True)
    pages = Pages(folder, "images")
    for path in sorted(glob.glob(os.path.join(gamedata, "images", "*.png")),
                       key=lambda p: -cairo.ImageSurface.create_from_png(p).get_height()):
        pages.image(path)
    pages.flush()
    pages = Pages(folder, "fonts")
    for desc in sorted(glob.glob(os.path.join(gamedata, "data", "*.txt"))):
        if not desc.endswith("anims.txt"):
            font_page(pages, os.path.join(gamedata, "data"), desc)
    pages.flush()
