"""The sea and everything on it: water, islands, wrecks, whirlpools, wakes, shots, effects."""
import math

import cairo
import numpy as np

from common import (INK, SAND, SEA_DEEP, SEA_LIGHT, WOOD, WOOD_DARK, WOOD_LIGHT, from_array, glow,
                    periodic_noise, rgb, save, shadow_blob, surface)


def water():
    """A seamless 500 x 500 tile: sunlit swell with little wave crests."""
    size = 500
    n = periodic_noise(size, size, 11, scale=50, octaves=4)
    ripple = periodic_noise(size, size, 12, scale=12, octaves=2)
    t = np.clip((n - 0.25) * 1.6 + (ripple - 0.5) * 0.25, 0, 1)
    arr = np.zeros((size, size, 4))
    for i in range(3):
        arr[..., i] = SEA_DEEP[i] + (SEA_LIGHT[i] - SEA_DEEP[i]) * t
    arr[..., 3] = 1
    s = from_array(arr)
    ctx = cairo.Context(s)
    rng = np.random.RandomState(5)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for _ in range(170):
        x, y = rng.rand(2) * size
        w = 6 + rng.rand() * 10
        a = 0.25 + rng.rand() * 0.35
        for dx in (-size, 0, size):
            for dy in (-size, 0, size):
                ctx.set_source_rgba(1, 1, 1, a)
                ctx.set_line_width(1.4)
                ctx.move_to(x + dx - w, y + dy)
                ctx.curve_to(x + dx - w / 2, y + dy - 3, x + dx + w / 2, y + dy - 3, x + dx + w, y + dy)
                ctx.stroke()
    save(s, "images/water.png")


def island(ctx, look, frame):
    """One 42 x 42 island cell with its surf at frame 0..3."""
    cx, cy = 21, 21
    surf = 0.5 + 0.5 * math.sin(frame / 4 * 2 * math.pi)
    rgb(ctx, (1, 1, 1), 0.35 + 0.3 * surf)
    ctx.set_line_width(2)
    ctx.arc(cx, cy + 1, 17 + surf * 2.5, 0, 2 * math.pi)
    ctx.stroke()
    rgb(ctx, (0.55, 0.85, 0.85), 0.8)
    ctx.arc(cx, cy + 1, 16.5, 0, 2 * math.pi)
    ctx.fill()
    g = cairo.RadialGradient(cx - 4, cy - 4, 2, cx, cy, 15)
    g.add_color_stop_rgb(0, 1.0, 0.94, 0.7)
    g.add_color_stop_rgb(1, *[c * 0.88 for c in SAND])
    ctx.set_source(g)
    ctx.arc(cx, cy + 1, 14.5, 0, 2 * math.pi)
    ctx.fill()
    if look == 0:
        # a palm tree
        shadow_blob(ctx, cx + 4, cy + 5, 9, 5, 0.3)
        rgb(ctx, WOOD)
        ctx.set_line_width(2.4)
        ctx.move_to(cx + 2, cy + 8)
        ctx.curve_to(cx + 1, cy + 2, cx - 2, cy - 2, cx - 1, cy - 5)
        ctx.stroke()
        for k in range(6):
            a = k / 6 * 2 * math.pi + 0.3
            ctx.set_source_rgb(0.15 + 0.05 * (k % 2), 0.55 + 0.1 * (k % 2), 0.15)
            ctx.move_to(cx - 1, cy - 5)
            ctx.curve_to(cx - 1 + 6 * math.cos(a - 0.4), cy - 5 + 6 * math.sin(a - 0.4),
                         cx - 1 + 11 * math.cos(a), cy - 5 + 11 * math.sin(a),
                         cx - 1 + 12 * math.cos(a + 0.1), cy - 5 + 12 * math.sin(a + 0.1))
            ctx.curve_to(cx - 1 + 7 * math.cos(a + 0.4), cy - 5 + 7 * math.sin(a + 0.4),
                         cx - 1, cy - 5, cx - 1, cy - 5)
            ctx.fill()
        rgb(ctx, (0.4, 0.25, 0.1))
        ctx.arc(cx - 1, cy - 4, 1.8, 0, 2 * math.pi)
        ctx.fill()
    else:
        # rocks with grass
        for (x, y, r, shade) in ((cx - 4, cy + 2, 8, 0.55), (cx + 5, cy - 2, 6.5, 0.62),
                                 (cx + 1, cy + 7, 5, 0.5)):
            shadow_blob(ctx, x + 2, y + 3, r, r * 0.6, 0.3)
            g = cairo.RadialGradient(x - r / 3, y - r / 3, 0, x, y, r)
            g.add_color_stop_rgb(0, shade + 0.3, shade + 0.28, shade + 0.25)
            g.add_color_stop_rgb(1, shade * 0.6, shade * 0.58, shade * 0.55)
            ctx.set_source(g)
            ctx.arc(x, y, r, 0, 2 * math.pi)
            ctx.fill()
        ctx.set_source_rgb(0.3, 0.62, 0.2)
        ctx.arc(cx - 6, cy - 3, 3.5, 0, 2 * math.pi)
        ctx.arc(cx + 6, cy - 6, 2.5, 0, 2 * math.pi)
        ctx.fill()


def islands():
    s, ctx = surface(84, 168)
    for f in range(4):
        for look in range(2):
            ctx.save()
            ctx.translate(42 * look, 42 * f)
            island(ctx, look, f)
            ctx.restore()
    save(s, "images/islands.png")


def rubble():
    """A wreck, 12 frames of 40 x 40: broken planks and a mast bobbing in the water."""
    s, ctx = surface(480, 40)
    for g in range(12):
        ph = g / 12 * 2 * math.pi
        ctx.save()
        ctx.translate(40 * g + 20, 20)
        rgb(ctx, (1, 1, 1), 0.35)
        ctx.set_line_width(1.2)
        ctx.arc(0, 0, 14 + 1.5 * math.sin(ph), 0, 2 * math.pi)
        ctx.stroke()
        shadow_blob(ctx, 1, 2, 15, 11, 0.35)
        ctx.rotate(0.08 * math.sin(ph))
        for (x, y, w, h, a) in ((-9, -5, 18, 5, 0.3), (-6, 3, 15, 4, -0.4), (0, -10, 12, 4, 1.2),
                                (-12, 6, 9, 3, 0.9)):
            ctx.save()
            ctx.translate(x + w / 2, y + h / 2 + 0.8 * math.sin(ph + x))
            ctx.rotate(a)
            rgb(ctx, WOOD_LIGHT)
            ctx.rectangle(-w / 2, -h / 2, w, h)
            ctx.fill_preserve()
            rgb(ctx, WOOD_DARK)
            ctx.set_line_width(0.8)
            ctx.stroke()
            ctx.restore()
        rgb(ctx, WOOD_DARK)
        ctx.set_line_width(2.2)
        ctx.move_to(-11, -9)
        ctx.line_to(10, 8)
        ctx.stroke()
        ctx.set_source_rgba(0.9, 0.88, 0.8, 0.9)
        ctx.move_to(-4, -2)
        ctx.curve_to(0, -6, 5, -3, 7, 1)
        ctx.line_to(1, 3)
        ctx.close_path()
        ctx.fill()
        ctx.restore()
    save(s, "images/rubble.png")


def whirl_frame(ctx, spin, strength):
    """A whirlpool in a 40 x 40 cell; strength 0..1 grows it from nothing."""
    if strength <= 0:
        return
    ctx.save()
    ctx.translate(20, 20)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, 19 * strength)
    g.add_color_stop_rgba(0, 0.0, 0.05, 0.15, 0.6 * strength)
    g.add_color_stop_rgba(1, 0.0, 0.1, 0.25, 0.0)
    ctx.set_source(g)
    ctx.arc(0, 0, 19, 0, 2 * math.pi)
    ctx.fill()
    ctx.rotate(spin)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for arm in range(4):
        ctx.save()
        ctx.rotate(arm * math.pi / 2)
        for k in range(26):
            t = k / 26
            r = (2 + 16 * t) * strength
            a = t * 3.2
            ctx.set_source_rgba(0.7 + 0.3 * t, 0.9, 1.0, (0.9 - 0.6 * t) * strength)
            ctx.set_line_width(2.4 - 1.4 * t)
            ctx.arc(0, 0, r, a, a + 0.35)
            ctx.stroke()
        ctx.restore()
    ctx.restore()


def whirl_strip(name, strength_of):
    s, ctx = surface(40, 640)
    for f in range(16):
        ctx.save()
        ctx.translate(0, 40 * f)
        ctx.rectangle(0, 0, 40, 40)
        ctx.clip()
        whirl_frame(ctx, -f / 16 * 2 * math.pi, strength_of(f))
        ctx.restore()
    save(s, "images/%s.png" % name)


def whirls():
    whirl_strip("whirl", lambda f: 1.0)
    whirl_strip("whirlappear", lambda f: (f + 1) / 16)
    whirl_strip("whirldisappear", lambda f: 1 - f / 16)


def light():
    """The ghost ship's glow, in the ship sheets' layout (every cell the same eerie halo)."""
    s, ctx = surface(800, 400)
    for b in range(8):
        for h in range(16):
            glow(ctx, 50 * h + 25, 50 * b + 25, 24, (0.55, 1.0, 0.75), 0.9)
            glow(ctx, 50 * h + 25, 50 * b + 25, 12, (0.9, 1.0, 0.95), 0.7)
    save(s, "images/light.png")


def grid():
    """The board's cell outlines, drawn at (-6, -12) in board coordinates: cell (x, y) has its
    top-left corner at (42x + 6, 42y + 12)."""
    s, ctx = surface(473, 480)
    for x in range(11):
        for y in range(11):
            px, py = 42 * x + 6, 42 * y + 12
            ctx.set_source_rgba(1, 1, 1, 0.22)
            ctx.set_line_width(1)
            ctx.rectangle(px + 0.5 - 1, py + 0.5 - 1, 41, 41)
            ctx.stroke()
            ctx.set_source_rgba(0, 0.1, 0.2, 0.15)
            ctx.rectangle(px + 0.5, py + 0.5, 39, 39)
            ctx.stroke()
    save(s, "images/grid.png")


def cannon():
    s, ctx = surface(9, 9)
    g = cairo.RadialGradient(3, 3, 0, 4.5, 4.5, 4.5)
    g.add_color_stop_rgb(0, 0.6, 0.6, 0.62)
    g.add_color_stop_rgb(1, 0.08, 0.08, 0.1)
    ctx.set_source(g)
    ctx.arc(4.5, 4.5, 4.2, 0, 2 * math.pi)
    ctx.fill()
    save(s, "images/cannon.png")
    s, ctx = surface(9, 5)
    shadow_blob(ctx, 4.5, 2.5, 4.5, 2.5, 0.45)
    save(s, "images/cannonshadow.png")


def cannonblast():
    """15 frames of 20 x 28 gun smoke and flash (additive); frame 0 is the flash."""
    s, ctx = surface(300, 28)
    rng = np.random.RandomState(3)
    puffs = [(rng.rand() * 8 - 4, rng.rand() * 10 - 5, 3 + rng.rand() * 3) for _ in range(7)]
    for f in range(15):
        t = f / 14
        ctx.save()
        ctx.translate(20 * f + 10, 14)
        ctx.rectangle(-10, -14, 20, 28)
        ctx.clip()
        if f < 4:
            glow(ctx, 0, 0, 10 - f * 1.5, (1, 0.85, 0.4), 1 - f * 0.22)
        for (x, y, r) in puffs:
            rr = r * (0.6 + 1.2 * t)
            glow(ctx, x * (0.5 + t), y * (0.6 + t), rr, (0.75, 0.72, 0.7), 0.8 * (1 - t))
        ctx.restore()
    save(s, "images/cannonblast.png")


def wake_strip(name, strength):
    """16 frames of 64 x 32 side by side: a foam ring spreading behind a ship, centred on
    (32, 24) of each frame, fading as it grows."""
    s, ctx = surface(1024, 32)
    for f in range(16):
        t = f / 15
        ctx.save()
        ctx.translate(64 * f, 0)
        ctx.rectangle(0, 0, 64, 32)
        ctx.clip()
        ctx.translate(32, 24)
        ctx.scale(1.0, 0.55)
        r = 8 + 20 * t
        a = strength * (1 - t) ** 1.3
        ctx.set_source_rgba(1, 1, 1, a * 0.35)
        ctx.arc(0, 0, r, 0, 2 * math.pi)
        ctx.fill()
        ctx.set_source_rgba(1, 1, 1, a)
        ctx.set_line_width(3 - 2 * t)
        ctx.arc(0, 0, r, 0, 2 * math.pi)
        ctx.stroke()
        ctx.restore()
    save(s, "images/%s.png" % name)


def crosshair():
    """Drawn tinted (the board pulses it orange to yellow), so it is white."""
    s, ctx = surface(26, 26)
    ctx.set_source_rgba(1, 1, 1, 1)
    ctx.set_line_width(2)
    ctx.arc(13, 13, 9, 0, 2 * math.pi)
    ctx.stroke()
    ctx.arc(13, 13, 2, 0, 2 * math.pi)
    ctx.fill()
    for (x0, y0, x1, y1) in ((13, 0, 13, 7), (13, 19, 13, 26), (0, 13, 7, 13), (19, 13, 26, 13)):
        ctx.move_to(x0, y0)
        ctx.line_to(x1, y1)
    ctx.stroke()
    save(s, "images/crosshair.png")


def enemy_arrows():
    """A 3 x 3 grid of 14 x 14 arrows: the cell (dx + 1, dy + 1) points along (dx, dy)."""
    s, ctx = surface(42, 42)
    for dy in (-1, 0, 1):
        for dx in (-1, 0, 1):
            if dx == 0 and dy == 0:
                continue
            ctx.save()
            ctx.translate(14 * (dx + 1) + 7, 14 * (dy + 1) + 7)
            ctx.rotate(math.atan2(dy, dx))
            ctx.move_to(6, 0)
            ctx.line_to(-2, -5)
            ctx.line_to(-2, -2)
            ctx.line_to(-6, -2)
            ctx.line_to(-6, 2)
            ctx.line_to(-2, 2)
            ctx.line_to(-2, 5)
            ctx.close_path()
            ctx.set_source_rgb(0.95, 0.2, 0.15)
            ctx.fill_preserve()
            rgb(ctx, INK)
            ctx.set_line_width(1)
            ctx.stroke()
            ctx.restore()
    save(s, "images/enemyarrows.png")


def generate():
    water()
    islands()
    rubble()
    whirls()
    light()
    grid()
    cannon()
    cannonblast()
    wake_strip("wake", 0.55)
    wake_strip("wakebright", 0.95)
    crosshair()
    enemy_arrows()
