"""Shared drawing helpers: surfaces, palette, textures and PNG output."""
import math
import os

import cairo
import numpy as np

# The palette of the whole set: sunny sea, warm wood, brass, parchment and gold.
SEA_DEEP = (0.06, 0.38, 0.60)
SEA_LIGHT = (0.22, 0.70, 0.84)
WOOD_DARK = (0.29, 0.16, 0.07)
WOOD = (0.52, 0.31, 0.14)
WOOD_LIGHT = (0.72, 0.48, 0.24)
BRASS = (0.83, 0.65, 0.25)
BRASS_LIGHT = (1.0, 0.9, 0.55)
BRASS_DARK = (0.48, 0.33, 0.08)
PARCHMENT = (0.93, 0.85, 0.64)
PARCHMENT_DARK = (0.78, 0.64, 0.40)
GOLD = (1.0, 0.82, 0.2)
INK = (0.22, 0.13, 0.06)
SAND = (0.93, 0.82, 0.55)

OUT_DIR = None  # set by generate.py: the gamedata folder


def surface(w, h):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    return s, cairo.Context(s)


def save(s, rel):
    path = os.path.join(OUT_DIR, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    s.flush()
    s.write_to_png(path)
    return path


def rgb(ctx, c, a=1.0):
    ctx.set_source_rgba(c[0], c[1], c[2], a)


def mix(a, b, t):
    return tuple(a[i] * (1 - t) + b[i] * t for i in range(3))


def rounded(ctx, x, y, w, h, r):
    ctx.new_sub_path()
    ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
    ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
    ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
    ctx.arc(x + r, y + r, r, math.pi, 1.5 * math.pi)
    ctx.close_path()


def from_array(arr):
    """A cairo surface from an (h, w, 4) float array of straight RGBA in 0..1."""
    h, w = arr.shape[:2]
    a = np.clip(arr[..., 3], 0, 1)
    data = np.zeros((h, w, 4), np.uint8)
    data[..., 0] = np.clip(arr[..., 2] * a * 255 + 0.5, 0, 255)
    data[..., 1] = np.clip(arr[..., 1] * a * 255 + 0.5, 0, 255)
    data[..., 2] = np.clip(arr[..., 0] * a * 255 + 0.5, 0, 255)
    data[..., 3] = np.clip(a * 255 + 0.5, 0, 255)
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    stride = s.get_stride()
    buf = s.get_data()
    view = np.ndarray((h, stride // 4, 4), np.uint8, buf)
    view[:, :w, :] = data
    s.mark_dirty()
    return s


def to_array(s):
    """Straight RGBA floats of a cairo surface."""
    s.flush()
    h, w = s.get_height(), s.get_width()
    view = np.ndarray((h, s.get_stride() // 4, 4), np.uint8, s.get_data())[:, :w, :]
    a = view[..., 3].astype(np.float64) / 255
    out = np.zeros((h, w, 4))
    safe = np.where(a > 0, a, 1)
    out[..., 0] = view[..., 2] / 255 / safe
    out[..., 1] = view[..., 1] / 255 / safe
    out[..., 2] = view[..., 0] / 255 / safe
    out[..., 3] = a
    return np.clip(out, 0, 1)


def periodic_noise(w, h, seed, scale=8, octaves=3, stretch=1):
    """Smooth noise in 0..1 that tiles seamlessly in both directions."""
    rng = np.random.RandomState(seed)
    total = np.zeros((h, w))
    amp, norm = 1.0, 0.0
    for o in range(octaves):
        gx = max(1, (w // (scale * stretch)) * (2 ** o))
        gy = max(1, (h // scale) * (2 ** o))
        grid = rng.rand(gy, gx)
        ys = np.arange(h) * gy / h
        xs = np.arange(w) * gx / w
        y0 = np.floor(ys).astype(int)
        x0 = np.floor(xs).astype(int)
        fy = (ys - y0)[:, None]
        fx = (xs - x0)[None, :]
        fy = fy * fy * (3 - 2 * fy)
        fx = fx * fx * (3 - 2 * fx)
        y1 = (y0 + 1) % gy
        x1 = (x0 + 1) % gx
        v = (grid[y0][:, x0] * (1 - fx) + grid[y0][:, x1] * fx) * (1 - fy) + \
            (grid[y1][:, x0] * (1 - fx) + grid[y1][:, x1] * fx) * fy
        total += v * amp
        norm += amp
        amp *= 0.5
    return total / norm


def texture_surface(w, h, base, dark, seed, scale=8, stretch_x=1, grain=0.0):
    """An opaque tileable texture between two colours (wood when grain > 0)."""
    n = periodic_noise(w, h, seed, scale)
    if grain:
        # long streaks along x: noise stretched eight times wider than tall bends the rings
        g = periodic_noise(w, h, seed + 1, max(2, scale // 2), stretch=8)
        ys = np.arange(h)[:, None] / h
        rings = max(2, h // 10)
        n = 0.5 + 0.35 * np.sin((ys * rings + g * 1.5) * 2 * math.pi) * grain + (n - 0.5) * 0.5
    n = np.clip(n, 0, 1)
    arr = np.zeros((h, w, 4))
    for i in range(3):
        arr[..., i] = dark[i] + (base[i] - dark[i]) * n
    arr[..., 3] = 1
    return from_array(arr)


def wood_surface(w, h, seed, light=False):
    base = WOOD_LIGHT if light else WOOD
    return texture_surface(w, h, base, WOOD_DARK, seed, scale=max(4, min(w, h) // 4), grain=0.8)


def parchment_surface(w, h, seed):
    return texture_surface(w, h, PARCHMENT, PARCHMENT_DARK, seed, scale=max(4, min(w, h) // 3))


def fill_with(ctx, src, x=0, y=0):
    pat = cairo.SurfacePattern(src)
    pat.set_extend(cairo.EXTEND_REPEAT)
    m = cairo.Matrix()
    m.translate(-x, -y)
    pat.set_matrix(m)
    ctx.set_source(pat)


def brass_gradient(x0, y0, x1, y1):
    g = cairo.LinearGradient(x0, y0, x1, y1)
    g.add_color_stop_rgb(0, *BRASS_LIGHT)
    g.add_color_stop_rgb(0.45, *BRASS)
    g.add_color_stop_rgb(1, *BRASS_DARK)
    return g


def rivet(ctx, x, y, r=2.5):
    g = cairo.RadialGradient(x - r / 3, y - r / 3, 0, x, y, r)
    g.add_color_stop_rgb(0, *BRASS_LIGHT)
    g.add_color_stop_rgb(1, *BRASS_DARK)
    ctx.set_source(g)
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.fill()


def text(ctx, s, x, y, size, face="DejaVu Serif", bold=True, color=GOLD, outline=INK,
         outline_w=3.0, align="center", italic=False):
    """Display lettering for baked labels: filled, with a dark outline beneath."""
    ctx.save()
    ctx.select_font_face(face, cairo.FONT_SLANT_ITALIC if italic else cairo.FONT_SLANT_NORMAL,
                         cairo.FONT_WEIGHT_BOLD if bold else cairo.FONT_WEIGHT_NORMAL)
    ctx.set_font_size(size)
    ext = ctx.text_extents(s)
    if align == "center":
        x -= ext.x_advance / 2
    elif align == "right":
        x -= ext.x_advance
    ctx.move_to(x, y)
    ctx.text_path(s)
    if outline is not None:
        rgb(ctx, outline)
        ctx.set_line_width(outline_w)
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.stroke_preserve()
    if isinstance(color, cairo.Pattern):
        ctx.set_source(color)
    else:
        rgb(ctx, color)
    ctx.fill()
    ctx.restore()
    return ext


def gold_text_gradient(y_top, y_bottom):
    g = cairo.LinearGradient(0, y_top, 0, y_bottom)
    g.add_color_stop_rgb(0, 1.0, 0.97, 0.7)
    g.add_color_stop_rgb(0.5, *GOLD)
    g.add_color_stop_rgb(1, 0.75, 0.45, 0.05)
    return g


def shadow_blob(ctx, cx, cy, rx, ry, alpha):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(rx, ry)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 1)
    g.add_color_stop_rgba(0, 0, 0, 0, alpha)
    g.add_color_stop_rgba(1, 0, 0, 0, 0)
    ctx.set_source(g)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def glow(ctx, cx, cy, r, color, alpha):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    g.add_color_stop_rgba(0, color[0], color[1], color[2], alpha)
    g.add_color_stop_rgba(1, color[0], color[1], color[2], 0)
    ctx.set_source(g)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.fill()
