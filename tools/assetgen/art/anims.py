"""Effect sheets and data/anims.txt. Every effect sheet is drawn for additive blending (black
adds nothing), except the wakes, which the board draws normally with their own alpha."""
import math
import os

import numpy as np

import common
from common import glow, save, surface


def explode():
    """16 frames of 64 x 64: a rayed flash, a spreading ring of fire with flying sparks, then
    dying embers. Drawn additively over a bright sea, the fire stays red (no blue, little green)
    so that the sum still reads warm; only the flash reaches white."""
    s, ctx = surface(1024, 64)
    rng = np.random.RandomState(21)
    sparks = [(rng.rand() * 2 * math.pi, 0.6 + rng.rand() * 0.6) for _ in range(16)]
    rays = [(rng.rand() * 2 * math.pi, 0.7 + rng.rand() * 0.5) for _ in range(9)]
    for f in range(16):
        t = f / 15
        cx, cy = 64 * f + 32, 32
        ctx.save()
        ctx.rectangle(64 * f, 0, 64, 64)
        ctx.clip()
        if f < 5:
            k = 1 - f / 5
            glow(ctx, cx, cy, 10 + 14 * f / 5, (1, 0.95, 0.7), k)
            for (a, length) in rays:
                ctx.set_source_rgba(1, 0.9, 0.5, 0.8 * k)
                ctx.move_to(cx + 3 * math.cos(a + 1.57), cy + 3 * math.sin(a + 1.57))
                ctx.line_to(cx + 30 * length * math.cos(a), cy + 30 * length * math.sin(a))
                ctx.line_to(cx + 3 * math.cos(a - 1.57), cy + 3 * math.sin(a - 1.57))
                ctx.close_path()
                ctx.fill()
        ring = 6 + 22 * math.sqrt(t)
        heat = max(0.0, 1 - t * 1.3)
        ctx.set_source_rgba(1, 0.25 + 0.4 * heat, 0.0, 0.85 * (1 - t))
        ctx.set_line_width(7 * (1 - t) + 1)
        ctx.arc(cx, cy, ring, 0, 2 * math.pi)
        ctx.stroke()
        glow(ctx, cx, cy, ring, (0.9, 0.2, 0.0), 0.5 * (1 - t))
        for (a, sp) in sparks:
            dist = 30 * sp * t + 4
            ctx.set_source_rgba(1, 0.7, 0.2, max(0.0, 1 - t * 1.1))
            ctx.arc(cx + dist * math.cos(a), cy + dist * math.sin(a) + 10 * t * t, 1.5, 0, 2 * math.pi)
            ctx.fill()
        ctx.restore()
    save(s, "images/explode.png")


def splash():
    """12 frames of 40 x 40: a ring of spray rising and falling back."""
    s, ctx = surface(480, 40)
    rng = np.random.RandomState(22)
    drops = [(rng.rand() * 2 * math.pi, 0.5 + rng.rand() * 0.5) for _ in range(12)]
    for f in range(12):
        t = f / 11
        cx, cy = 40 * f + 20, 20
        ctx.save()
        ctx.rectangle(40 * f, 0, 40, 40)
        ctx.clip()
        ctx.set_source_rgba(0.8, 0.95, 1, 0.9 * (1 - t))
        ctx.set_line_width(2.5 - 1.5 * t)
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(1, 0.7)
        ctx.arc(0, 0, 4 + 14 * t, 0, 2 * math.pi)
        ctx.restore()
        ctx.stroke()
        glow(ctx, cx, cy, 9 * (1 - t) + 2, (0.85, 0.95, 1), 0.8 * (1 - t))
        for (a, sp) in drops:
            r = (6 + 12 * t) * sp
            lift = 14 * math.sin(t * math.pi) * sp
            ctx.set_source_rgba(0.9, 1, 1, 1 - t)
            ctx.arc(cx + r * math.cos(a), cy + 0.7 * r * math.sin(a) - lift, 1.3, 0, 2 * math.pi)
            ctx.fill()
        ctx.restore()
    save(s, "images/splash.png")


def ghost():
    """20 frames of 40 x 48: a pale wailing spirit that fades in and out as it rises."""
    s, ctx = surface(800, 48)
    for f in range(20):
        t = f / 19
        a = math.sin(t * math.pi)
        cx, cy = 40 * f + 20, 22
        ctx.save()
        ctx.rectangle(40 * f, 0, 40, 48)
        ctx.clip()
        glow(ctx, cx, cy, 20, (0.4, 1, 0.7), 0.5 * a)
        ctx.set_source_rgba(0.75, 1, 0.88, 0.85 * a)
        sway = 3 * math.sin(t * 4 * math.pi)
        ctx.move_to(cx - 9, cy)
        ctx.curve_to(cx - 9, cy - 16, cx + 9, cy - 16, cx + 9, cy)
        ctx.line_to(cx + 9 + sway, cy + 14)
        for k in range(4):
            x0 = cx + 9 - (k + 1) * 4.5 + sway
            ctx.line_to(x0 + 2.2, cy + 10 + (k % 2) * 2)
            ctx.line_to(x0, cy + 16 + sway * (k % 2))
        ctx.close_path()
        ctx.fill()
        ctx.set_source_rgba(0, 0, 0, 1)
        for ex in (-3.5, 3.5):
            ctx.arc(cx + ex, cy - 4, 2.2 * a, 0, 2 * math.pi)
            ctx.fill()
        ctx.save()
        ctx.translate(cx, cy + 3)
        ctx.scale(2.2, 3 * a + 0.01)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.fill()
        ctx.restore()
    save(s, "images/ghost.png")


# name, sheet, horizontal anchor, vertical anchor, loop, frames (count, width, height), delay
ANIMS = [
    # centred and additive: the end of a level waits for these (both anchors 0)
    ("EXPLODE", "explode", 0, 0, 0, (16, 64, 64), 3),
    ("SPLASH", "splash", 0, 0, 0, (12, 40, 40), 3),
    # vertical anchor 1: drawn one pixel higher each frame, so the ghost rises
    ("GHOST", "ghost", 0, 1, 0, (20, 40, 48), 5),
    # wakes: bottom row on the ship's centre, drifting by half the frame index, drawn normally
    ("WAKE", "wakebright", 0, 1, 0, (16, 64, 32), 3),
    ("WAKEDIM", "wake", 0, 1, 0, (16, 64, 32), 3),
    # centred and additive like the explosion, but anchors (0, 2) never hold up a level
    ("SPARKLE", "smsparkle", 0, 2, 0, (14, 20, 20), 3),
]


def anims_txt():
    lines = []
    for name, sheet, ha, va, loop, (count, w, h), delay in ANIMS:
        lines.append("%s %s %d %d %d" % (name, sheet, ha, va, loop))
        lines.append("hr %d 0 0 %d %d %d" % (count, w, h, delay))
        lines.append("")
    with open(os.path.join(common.OUT_DIR, "data", "anims.txt"), "w") as f:
        f.write("\n".join(lines))


def generate():
    explode()
    splash()
    ghost()
    anims_txt()
