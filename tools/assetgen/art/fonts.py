"""Font sheets and their descriptors: every character 32..126 drawn from a free font into a
sheet of white glyphs (tinted by the text colour when drawn), with an outline sheet of the same
layout for a dark layer drawn beneath."""
import math
import os
import shutil

import cairo

import common
from common import save

# descriptor, sheet name, family, weight, pixel size, outline pixels, shading (bottom grey level),
# outline alpha, table image copy (also under images/ for the application's image table)
FONTS = [
    dict(desc="font1.txt", sheet="font1", family="DejaVu Serif", size=19, outline=2, shade=0.72,
         alpha=1.0, table=True, spacing=0, note="main font: DejaVu Serif Bold"),
    dict(desc="ItalianOldStyleMT11Bold.txt", sheet="serif11", family="EB Garamond", size=15,
         outline=1, shade=0.9, alpha=1.0, table=False, spacing=0,
         note="small serif: EB Garamond 12 Bold"),
    dict(desc="ItalianOldStyleMT22Bold.txt", sheet="serif22", family="EB Garamond", size=29,
         outline=2, shade=0.78, alpha=1.0, table=False, spacing=0,
         note="large serif: EB Garamond 12 Bold"),
    dict(desc="scorefont.txt", sheet="scorefont", family="Cantarell", size=26, outline=2, shade=0.7,
         alpha=1.0, table=True, spacing=1, note="score font: Cantarell Extra Bold"),
    dict(desc="yesno.txt", sheet="yesno", family="DejaVu Sans", size=13, outline=1, shade=0.85,
         alpha=0.8, table=True, spacing=0, note="button font: DejaVu Sans Bold"),
    dict(desc="mediumfont.txt", sheet="mediumfont", family="DejaVu Serif", size=16, outline=1,
         shade=0.8, alpha=1.0, table=True, spacing=0, note="medium font: DejaVu Serif Bold"),
    dict(desc="tutfont.txt", sheet="tutfont", family="DejaVu Sans Condensed", size=12, outline=1,
         shade=0.9, alpha=0.85, table=True, spacing=0,
         note="tutorial font: DejaVu Sans Condensed Bold"),
]

# Pairs that look loose in these faces without help, with their kerning in 1/100 of the size.
KERNING = {"AV": -8, "AW": -6, "AY": -8, "AT": -7, "Av": -4, "Aw": -4, "Ay": -4, "LT": -8,
           "LV": -8, "LW": -6, "LY": -8, "TA": -7, "Ta": -8, "Te": -8, "To": -8, "Tr": -5, "Tu": -5,
           "Ty": -6, "T.": -8, "T,": -8, "VA": -8, "Va": -6, "Ve": -6, "Vo": -6, "V.": -9, "V,": -9,
           "WA": -6, "Wa": -5, "We": -5, "Wo": -5, "W.": -7, "W,": -7, "YA": -8, "Ya": -7, "Ye": -7,
           "Yo": -7, "Y.": -9, "Y,": -9, "P.": -9, "P,": -9, "F.": -7, "F,": -7, "r.": -4, "r,": -4,
           "y.": -4, "y,": -4, "v.": -4, "w.": -3}

CHARS = [chr(c) for c in range(32, 127)]
SHEET_W = 512

LAST_BUILT = {}  # descriptor name -> layout, for the contact sheet


def glyph_metrics(ctx, style):
    ctx.select_font_face(style["family"], cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(style["size"])
    return {ch: ctx.text_extents(ch) for ch in CHARS}


def layout(style):
    """Cells for every character: ink bounds grown by the outline, packed in rows."""
    s, ctx = common.surface(8, 8)
    metrics = glyph_metrics(ctx, style)
    pad = style["outline"] + 1
    ascent = int(math.ceil(max(-m.y_bearing for m in metrics.values()))) + style["outline"]
    cells, x, y, row_h = {}, 0, 0, 0
    for ch in CHARS:
        m = metrics[ch]
        if ch == " ":
            cells[ch] = dict(rect=(0, 0, 0, 0), offset=(0, 0), width=int(round(m.x_advance)))
            continue
        w = int(math.ceil(m.width)) + 2 * pad + 1
        h = int(math.ceil(m.height)) + 2 * pad + 1
        if x + w > SHEET_W:
            x, y, row_h = 0, y + row_h, 0
        ox = int(math.floor(m.x_bearing)) - pad
        oy = ascent + int(math.floor(m.y_bearing)) - pad
        cells[ch] = dict(rect=(x, y, w, h), offset=(ox, oy), width=int(round(m.x_advance)),
                         origin=(x - ox, y - oy + ascent))
        x += w
        row_h = max(row_h, h)
    sheet_h = y + row_h
    return dict(cells=cells, ascent=ascent, sheet_h=sheet_h,
                line=int(round(style["size"] * 1.22)), style=style)


def draw_sheet(style, lay, outline):
    s, ctx = common.surface(SHEET_W, lay["sheet_h"])
    ctx.select_font_face(style["family"], cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    ctx.set_font_size(style["size"])
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    for ch, cell in lay["cells"].items():
        if ch == " ":
            continue
        x, y, w, h = cell["rect"]
        ctx.save()
        ctx.rectangle(x, y, w, h)
        ctx.clip()
        ctx.move_to(*cell["origin"])
        ctx.text_path(ch)
        if outline:
            ctx.set_source_rgb(1, 1, 1)
            ctx.set_line_width(2 * style["outline"])
            ctx.stroke_preserve()
            ctx.fill()
        else:
            top = cell["origin"][1] - lay["ascent"]
            g = cairo.LinearGradient(0, top, 0, cell["origin"][1] + 2)
            g.add_color_stop_rgb(0, 1, 1, 1)
            g.add_color_stop_rgb(1, style["shade"], style["shade"], style["shade"])
            ctx.set_source(g)
            ctx.fill()
        ctx.restore()
    return s


def quoted(ch):
    if ch == "'":
        return '"\'"'
    if ch == "\\":
        return "'\\\\'"
    return "'%s'" % ch


def descriptor(style, lay):
    cells = lay["cells"]
    chars = " ".join(quoted(ch) for ch in CHARS)
    rects = " ".join("(%d %d %d %d)" % cells[ch]["rect"] for ch in CHARS)
    widths = " ".join(str(cells[ch]["width"]) for ch in CHARS)
    offsets = " ".join("(%d %d)" % cells[ch]["offset"] for ch in CHARS)
    max_h = max(c["rect"][3] for c in cells.values())
    pairs = [(p, int(round(v * style["size"] / 100))) for p, v in KERNING.items()]
    pairs = [(p, v) for p, v in pairs if v]
    sheet = style["sheet"]
    out = [
        "# %s, %d pixels, with a dark outline layer beneath." % (style["note"], style["size"]),
        "# Made by tools/assetgen/art; the glyphs are white so that the text colour tints them.",
        "SetDefaultPointSize %d;" % style["size"],
        "Define Chars (%s);" % chars,
        "Define Rects (%s);" % rects,
        "Define Widths (%s);" % widths,
        "Define Offsets (%s);" % offsets,
        "",
        "CreateLayer Main;",
        "LayerSetImage Main '%s.png';" % sheet,
        "LayerSetImageMap Main Chars Rects;",
        "LayerSetCharWidths Main Chars Widths;",
        "LayerSetCharOffsets Main Chars Offsets;",
        "LayerSetAscent Main %d;" % lay["ascent"],
        "LayerSetLineSpacingOffset Main %d;" % (lay["line"] - max_h),
        "LayerSetSpacing Main %d;" % style["spacing"],
        "LayerSetKerningPairs Main (%s) (%s);" % (" ".join("'%s'" % p for p, _ in pairs),
                                                   " ".join(str(v) for _, v in pairs)),
        "",
        "CreateLayerFrom Outline Main;",
        "LayerSetImage Outline '%s_outline.png';" % sheet,
        "LayerSetColorMult Outline (0 0 0 %s);" % style["alpha"],
        "LayerSetColorAdd Outline (0.16 0.08 0.02 0);",
        "LayerSetBaseOrder Outline -1;",
        "",
    ]
    return "\n".join(out)


def build(style):
    lay = layout(style)
    main = draw_sheet(style, lay, outline=False)
    edge = draw_sheet(style, lay, outline=True)
    save(main, "data/%s.png" % style["sheet"])
    save(edge, "data/%s_outline.png" % style["sheet"])
    if style["table"]:
        shutil.copyfile(os.path.join(common.OUT_DIR, "data", style["sheet"] + ".png"),
                        os.path.join(common.OUT_DIR, "images", style["sheet"] + ".png"))
    with open(os.path.join(common.OUT_DIR, "data", style["desc"]), "w") as f:
        f.write(descriptor(style, lay))
    lay["main"], lay["edge"] = main, edge
    LAST_BUILT[style["desc"]] = lay


def tinted(src, colour):
    arr = common.to_array(src)
    for i in range(3):
        arr[..., i] *= colour[i]
    return common.from_array(arr)


def draw_string(ctx, lay, s, x, y, colour):
    """Draws like the game's image font: the outline layer for the whole string first."""
    for sheet, col in ((tinted(lay["edge"], (0.16, 0.08, 0.02)), None),
                       (tinted(lay["main"], colour), None)):
        pen = x
        for i, ch in enumerate(s):
            cell = lay["cells"].get(ch)
            if cell is None:
                continue
            rx, ry, w, h = cell["rect"]
            ox, oy = cell["offset"]
            gx, gy = pen + ox, y - lay["ascent"] + oy
            if w:
                ctx.save()
                ctx.rectangle(gx, gy, w, h)
                ctx.clip()
                ctx.set_source_surface(sheet, gx - rx, gy - ry)
                ctx.paint()
                ctx.restore()
            kern = 0
            if i + 1 < len(s):
                kern = int(round(KERNING.get(ch + s[i + 1], 0) * lay["style"]["size"] / 100)) + \
                    lay["style"]["spacing"]
            pen += cell["width"] + kern


def font2():
    """Image 4 is in the image table but no font uses it: a copy of the small serif sheet."""
    shutil.copyfile(os.path.join(common.OUT_DIR, "data", "serif11.png"),
                    os.path.join(common.OUT_DIR, "images", "font2.png"))


def generate():
    for style in FONTS:
        build(style)
    font2()
