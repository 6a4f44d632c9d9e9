#!/usr/bin/env python3
# Writes the rooftop's props (assets/sprites/rooms/rooftop/) in the conventions of gen.py: 100 px
# per world unit, each picture drawn around its centre, outlines a darker shade of the fill, one
# highlight at most, and the background (30 x 14: the terrace and the sky above it, panned both ways).
# Palette: sky blue, terracotta, leaf green, sunflower, coral, night navy (assets/ART.md, "The rooftop").
# Run from anywhere: python3 tools/art/rooftop.py
import math
from gen import write, P, C, E, R, pth, hl, f

WP = 4.0
D = 'rooms/rooftop/'

TERRA, TERRAL, TERRAD = '#e07a4f', '#a94e2c', '#f29b72'
LEAF, LEAFL = '#6cc46a', '#3d8a3b'
SUN, SUNL = '#f9c74f', '#c8952a'
CORAL, CORALL = '#f2735a', '#c4523c'
PINK, PINKL = '#ff9fbf', '#d0668c'
SKY, SKYL = '#5fb2dc', '#2f7fa3'
LILAC, LILACL = '#b79cf0', '#7b5fc0'
CREAM, CREAML = '#fffaf0', '#d8c9b4'
WOOD, WOODL = '#e9b77e', '#a8743f'
NAVY = '#1d2a5c'

# The five flowers and their bags share a colour each: bag "1" grows flower 1 and so on.
FLOWERS = [(CORAL, CORALL), (SUN, SUNL), (PINK, PINKL), (SKY, SKYL), (LILAC, LILACL)]


def star_pts(cx, cy, r, inner=0.45, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) + ' Z'


def pot():
    p = [P(pth(('M', -56, -30), ('L', -44, 50), ('Q', 0, 58, 44, 50), ('L', 56, -30), 'Z'), TERRA, TERRAL, WP),
         R(-64, -50, 128, 26, 10, TERRAD, TERRAL, WP), E(0, -44, 50, 6, '#7a4a2c'),
         hl('M-40 -14 L-32 38', 5, 0.35)]
    write(D + 'pot.svg', 'A terracotta flower pot with a rim; pivot at its centre. 1.3 wide, 1.1 tall.',
          (-66, -54, 66, 56), p, centre=True)


def flowers():
    for i, (c, l) in enumerate(FLOWERS):
        fl = [P('M0 60 Q-6 20 0 -20', stroke=LEAFL, sw=9), P('M0 60 Q-6 20 0 -20', stroke=LEAF, sw=5),
              P(pth(('M', 0, 30), ('Q', -34, 10, -36, 30), ('Q', -20, 44, 0, 34), 'Z'), LEAF, LEAFL, 3),
              P(pth(('M', 0, 18), ('Q', 34, -2, 36, 18), ('Q', 20, 32, 0, 22), 'Z'), LEAF, LEAFL, 3)]
        n = 5 + i
        for k in range(n):
            a = 2 * math.pi * k / n
            fl.append(E(26 * math.cos(a), -40 + 26 * math.sin(a), 18, 18, c, l, 3))
        fl.append(C(0, -40, 15, SUN if c != SUN else CORAL, SUNL if c != SUN else CORALL, 3))
        write(D + 'flower%d.svg' % (i + 1), 'Flower %d: a %s bloom on a green stem; pivot at its centre. It grows out of a pot.' % (i + 1, c),
              (-50, -70, 50, 64), fl, centre=True)


def seed_bags():
    for i, (c, l) in enumerate(FLOWERS):
        b = [P(pth(('M', -44, -50), ('L', -50, 58), ('Q', 0, 66, 50, 58), ('L', 44, -50), 'Z'), CREAM, CREAML, WP),
             P('M-44 -50 L-34 -62 L-22 -50 L-10 -62 L2 -50 L14 -62 L26 -50 L38 -62 L44 -50', CREAM, CREAML, 3)]
        for k in range(5):
            a = 2 * math.pi * k / 5
            b.append(C(17 * math.cos(a), 2 + 17 * math.sin(a), 13, c, l, 3))
        b.append(C(0, 2, 10, SUN if c != SUN else CORAL))
        for (x, y) in ((-22, 38), (0, 44), (22, 38)):
            b.append(E(x, y, 5, 7, '#8a5a32'))
        write(D + 'seed_bag%d.svg' % (i + 1), 'Seed bag %d: a cream paper bag with its flower (%s) on the front; pivot at its centre.' % (i + 1, c),
              (-54, -66, 54, 66), b, centre=True)
    write(D + 'seed.svg', 'One seed, falling from a bag into a pot; pivot at its centre.',
          (-10, -12, 10, 12), [E(0, 0, 7, 10, '#8a5a32', '#5c3a1e', 2)], centre=True)


def can():
    c = [P('M40 -6 L96 -44 L104 -34 L52 12', SKY, SKYL, WP), E(100, -42, 10, 14, SKYL),
         P(pth(('M', -60, -30), ('L', -56, 50), ('Q', 0, 58, 56, 50), ('L', 60, -30), 'Z'), SKY, SKYL, WP),
         P('M-60 -22 Q-100 -10 -62 30', stroke=SKYL, sw=10), P('M-40 -34 Q0 -86 40 -34', stroke=SKYL, sw=10),
         C(0, 12, 16, SUN, SUNL, 3), hl('M-44 -16 L-40 36', 5, 0.4)]
    write(D + 'can.svg', 'A sky-blue watering can with a long spout to the right and a sun on its side; pivot at its centre.',
          (-84, -68, 116, 58), c, centre=True)


def drops():
    write(D + 'drop.svg', 'A water drop (a particle); pivot at its centre.',
          (-10, -14, 10, 12), [P('M0 -12 Q10 2 6 8 Q0 14 -6 8 Q-10 2 0 -12 Z', '#8fd3f4', SKYL, 2)], centre=True)
    write(D + 'sparkle.svg', 'A flower\'s sparkle when it opens (a particle); pivot at its centre.',
          (-22, -22, 22, 22), [P('M0 -20 Q3 -3 20 0 Q3 3 0 20 Q-3 3 -20 0 Q-3 -3 0 -20 Z', '#ffffff', SUN, 2.5)], centre=True)


def cloud():
    c = [P(pth(('M', -130, 40), ('Q', -160, 0, -110, -10), ('Q', -100, -60, -40, -44), ('Q', -10, -80, 40, -50),
               ('Q', 100, -64, 110, -10), ('Q', 160, 0, 130, 40), 'Z'), '#ffffff', '#cfe6f4', 5)]
    write(D + 'cloud.svg', 'A soft white cloud drifting over the roofs; pivot at its centre.', (-156, -72, 156, 46), c, centre=True)


class Lcg:
    """A tiny fixed random sequence, so the town comes out the same on every run and Python."""

    def __init__(self, seed):
        self.x = seed

    def next(self, lo, hi):
        self.x = (self.x * 1103515245 + 12345) % 2147483648
        return lo + (hi - lo) * (self.x / 2147483648.0)


# The background's frame: 3000 x 1400 px around its centre, which stands at world (0, 2); world y
# is 2 - Y / 100. The wall meets the floor at Y 480 (world -2.8), the parapet's top is at Y 284
# (world -0.84), the chimney's cap at Y 60 (world 1.4).
BW, BH = 1500, 700
WALL_TOP, WALL_FOOT = 300, 480


def town(rnd, night=False):
    """The far-off town over the parapet: a row of blocks, houses with roofs, two tall towers at the
    picture's ends that frame the sky; by night dark blue with lit windows."""
    far, house, window = ('#2b3a78', '#24306a', '#ffe58a') if night else ('#c7e2f3', '#b3d5ec', '#d9edf9')
    out = []
    x = -BW
    blocks = []
    while x < BW:
        w = int(rnd.next(90, 170))
        h = int(rnd.next(170, 300))
        blocks.append((x, WALL_TOP - h, w, h))
        x += w + int(rnd.next(8, 30))
    # the towers at either end, taller, so the sky above the terrace has something at its sides
    blocks += [(-BW - 20, -330, 250, WALL_TOP + 330), (BW - 230, -260, 250, WALL_TOP + 260)]
    out.append(''.join(R(bx, by, bw, bh, 10, far) for bx, by, bw, bh in blocks))
    houses = []
    x = -BW - 40
    while x < BW:
        w = int(rnd.next(120, 210))
        top = int(rnd.next(150, 230))
        houses.append((x, top, w))
        x += w + int(rnd.next(12, 40))
    g = []
    for i, (hx, top, w) in enumerate(houses):
        g.append(R(hx, top, w, WALL_TOP + 40 - top, 12, house, house, 6))
        if i % 3 != 2:
            g.append(P('M%s %s L%s %s L%s %s Z' % (f(hx), f(top + 4), f(hx + w / 2.0), f(top - 46), f(hx + w), f(top + 4)), house, house, 6))
    out.append(''.join(g))
    wins = []
    for bx, by, bw, bh in blocks:
        for k in range(int(bh / 70)):
            if rnd.next(0, 1) < (0.55 if night else 0.35):
                wins.append(R(bx + 16 + int(rnd.next(0, max(1, bw - 50))), by + 24 + k * 62, 18, 22, 4, window))
    out.append(''.join(wins))
    return out


def background():
    rnd = Lcg(20261226)
    # the sky lightens towards the town in soft steps (flat bands: no gradient to band)
    bands = ('#96d2f4', '#9dd6f5', '#a4d9f6', '#abdcf7', '#b3e1f8', '#bde5f9', '#c7e9fa', '#d0edfb')
    b = [R(-BW, -BH + k * 125, 3000, 125 if k < 7 else WALL_TOP + BH - 7 * 125, 0, c) for k, c in enumerate(bands)]
    # soft painted clouds, calmer than the drifting ones
    for cx, cy, s, op in ((-1150, -560, 1.0, 0.85), (-420, -470, 0.8, 0.8), (380, -610, 0.9, 0.85), (1120, -430, 1.1, 0.8),
                          (-760, -170, 0.8, 0.9), (700, -110, 0.7, 0.9), (-60, -250, 0.6, 0.85)):
        b.append('<g opacity="%s">' % op + E(cx, cy, 77 * s, 33 * s, '#ffffff') + E(cx - 50 * s, cy + 7 * s, 50 * s, 26 * s, '#ffffff')
                 + E(cx + 22 * s, cy - 20 * s, 44 * s, 33 * s, '#ffffff') + '</g>')
    b += town(rnd)
    # the parapet: a terracotta wall of bricks under its coping
    b.append(R(-BW, WALL_TOP, 3000, WALL_FOOT - WALL_TOP, 0, '#f2a27f'))
    bricks = []
    for row, y in enumerate((312, 368, 424)):
        for k in range(24):
            bricks.append(R(-BW + 6 + k * 140 - (70 if row % 2 else 0), y, 128, 46, 10, '#f5b494'))
    b.append(''.join(bricks))
    b.append(R(-BW, 284, 3000, 28, 10, '#d9785a'))
    # a chimney on the parapet (the weather vane stands on its cap) and a grey vent box
    b.append(R(-1120, 80, 150, 220, 12, '#e58e6e', '#c96a4e', 6))
    b.append(R(-1140, 60, 190, 40, 12, '#d9785a', '#c96a4e', 6))
    b.append(R(1000, 170, 120, 130, 14, '#cfd8df', '#aab7c1', 6))
    b.append(P('M1020 210 H1100 M1020 240 H1100', stroke='#aab7c1', sw=8))
    # the terrace floor, tiled
    b.append(R(-BW, 458, 3000, 30, 0, '#c96a4e'))
    b.append(P('M-1500 458 H1500 M-1500 488 H1500', stroke='#b0573d', sw=5))
    b.append(R(-BW, 488, 3000, 212, 0, '#f7c6a9'))
    tiles = []
    for row, (y, w, h) in enumerate(((493, 140, 52), (555, 154, 58), (623, 168, 66))):
        k = 0
        x = -BW + 5 - (w // 2 if row % 2 else 0)
        while x < BW:
            tiles.append(R(x, y, w, h, 10, '#fad3bb'))
            x += w + 10
    b.append(''.join(tiles))
    write(D + 'background.svg', 'The rooftop: a sky-blue sky over a pale far-off town between two tall towers, a terracotta parapet with a chimney and a tiled terrace floor. '
          '30 x 14 at 100 px per world unit, pivot centre (placed at world (0, 2)): the wall meets the floor at world y -2.8, the sky goes up to y 9. Calm and light: props go in front.',
          (-BW, -BH, BW, BH), b, centre=True)

    n = [R(-BW, -BH, 3000, BH + WALL_FOOT, 0, NAVY)]
    n += town(Lcg(20261226), night=True)
    n.append(R(-BW, WALL_TOP, 3000, WALL_FOOT - WALL_TOP, 0, '#2a3566', extra='fill-opacity="0.9"'))
    n.append(R(-BW, WALL_FOOT, 3000, BH - WALL_FOOT, 0, NAVY, extra='fill-opacity="0.45"'))
    write(D + 'night.svg', 'The rooftop at night, over the day picture: a navy sky, the far-off town with lit windows and a darkened terrace. 30 x 14, pivot centre.',
          (-BW, -BH, BW, BH), n, centre=True)


def sky():
    write(D + 'sun.svg', 'The sun: a sunflower disc with short rays; pivot at its centre.', (-90, -90, 90, 90),
          [P(' '.join('M%s %s L%s %s' % (f(62 * math.cos(a)), f(62 * math.sin(a)), f(84 * math.cos(a)), f(84 * math.sin(a)))
                      for a in [2 * math.pi * k / 12 for k in range(12)]), stroke=SUN, sw=10),
           C(0, 0, 52, SUN, SUNL, WP), hl('M-30 -20 Q-22 -36 -6 -40', 5, 0.5)], centre=True)
    # A full pale disc with the night sky's navy over one side: the rasteriser fills no arc-cut shape.
    write(D + 'moon.svg', 'The moon: a pale crescent (a disc with the night sky over its right side); pivot at its centre.', (-70, -70, 70, 70),
          [C(0, 0, 58, '#fff3b0', '#d8c46a', WP), C(26, -14, 50, NAVY)], centre=True)
    write(D + 'star.svg', 'A twinkling star of the night sky (a particle); pivot at its centre.',
          (-20, -20, 20, 20), [P(star_pts(0, 0, 16), '#ffe58a', SUNL, 2.5)], centre=True)


def lamp():
    l = [R(-8, -120, 16, 250, 6, '#4a5a7a'), R(-28, 120, 56, 18, 6, '#4a5a7a'),
         P('M-30 -120 L30 -120 L22 -160 L-22 -160 Z', '#ffe58a', '#4a5a7a', WP), R(-34, -168, 68, 12, 6, '#4a5a7a')]
    write(D + 'lamp.svg', 'A little street lamp on the terrace; pivot at its centre (its foot 1.4 below, its light 1.4 above).',
          (-40, -172, 40, 140), l, centre=True)
    write(D + 'lamp_glow.svg', 'The lamp\'s light at night: a soft yellow halo; pivot at its centre.',
          (-110, -110, 110, 110), [C(0, 0, 104, '#ffe58a', extra='fill-opacity="0.25"'), C(0, 0, 66, '#ffe58a', extra='fill-opacity="0.35"'),
                                     C(0, 0, 32, '#fff6c8', extra='fill-opacity="0.8"')], centre=True)


def kite():
    k = [P('M0 -80 L60 0 L0 90 L-60 0 Z', CORAL, CORALL, WP), P('M0 -80 L0 90 M-60 0 L60 0', stroke=CORALL, sw=3),
         P('M0 -80 L60 0 L0 0 Z', SUN), P('M0 90 L-60 0 L0 0 Z', SUN), P('M0 -80 L60 0 L0 90 L-60 0 Z', stroke=CORALL, sw=WP)]
    for (x, y, c) in ((-12, 106, SKY), (10, 124, LEAF), (-8, 142, PINK)):
        k.append(P('M%s %s l-10 -8 l0 16 Z M%s %s l10 -8 l0 16 Z' % (f(x), f(y), f(x), f(y)), c))
    write(D + 'kite.svg', 'A coral and sunflower kite with a bow tail; pivot at its centre (the thread ties on 0.9 below).',
          (-66, -86, 66, 150), k, centre=True)


def wheel():
    w = []
    for i, (c, l) in enumerate(FLOWERS[:4]):
        a = math.radians(90 * i)
        ca, sa = math.cos(a), math.sin(a)
        pts = [(0, 0), (90, 0), (0, -90)]
        rot = [(x * ca - y * sa, x * sa + y * ca) for x, y in pts]
        w.append(P('M%s %s L%s %s Q%s %s %s %s Z' % (f(rot[0][0]), f(rot[0][1]), f(rot[1][0]), f(rot[1][1]),
                                                     f(rot[1][0] * 0.2 + rot[2][0] * 0.9), f(rot[1][1] * 0.2 + rot[2][1] * 0.9),
                                                     f(rot[2][0]), f(rot[2][1])), c, l, 3))
    w.append(C(0, 0, 12, CREAM, CREAML, 3))
    write(D + 'wheel.svg', 'The wind wheel: four coloured vanes; pivot at its centre, where it turns.', (-96, -96, 96, 96), w, centre=True)
    write(D + 'wheel_stick.svg', 'The wind wheel\'s wooden stick; pivot at its centre.', (-10, -150, 10, 150),
          [R(-8, -150, 16, 300, 6, WOOD, WOODL, 3)], centre=True)
    write(D + 'wind_button.svg', 'The wind wheel\'s button: a round leaf-green button with a white swirl; pivot at its centre.',
          (-60, -60, 60, 60), [C(0, 0, 54, LEAF, LEAFL, WP), P('M-26 6 Q-20 -28 10 -20 Q30 -10 16 10 Q4 22 -6 8', stroke='#ffffff', sw=8)],
          centre=True)


def bench():
    b = [R(-150, -70, 300, 22, 8, WOOD, WOODL, 3), R(-150, -36, 300, 22, 8, WOOD, WOODL, 3),
         R(-160, 0, 320, 26, 10, TERRAD, TERRAL, WP), R(-140, 26, 18, 64, 6, '#4a5a7a'), R(122, 26, 18, 64, 6, '#4a5a7a'),
         R(-140, -70, 18, 70, 6, '#4a5a7a'), R(122, -70, 18, 70, 6, '#4a5a7a')]
    write(D + 'bench.svg', 'A terrace bench with a terracotta seat and wooden back; pivot at its centre. The seat is 0.09 above it, the feet 0.83 below.',
          (-164, -74, 164, 92), b, centre=True)
    t = [R(-170, -20, 340, 26, 8, WOOD, WOODL, WP), R(-150, 6, 20, 100, 6, WOODL), R(130, 6, 20, 100, 6, WOODL),
         R(-150, 60, 300, 14, 6, WOODL)]
    write(D + 'potting_bench.svg', 'A wooden potting table where the seed bags wait; pivot at its centre. Its top is 0.63 above it, the feet 0.67 below.',
          (-174, -24, 174, 110), t, centre=True)


def bird():
    body = [E(0, 10, 44, 32, '#9fb3c8', '#5f7690', WP), C(34, -18, 22, '#9fb3c8', '#5f7690', WP),
            C(42, -22, 5, '#2b2b3a'), P('M54 -16 L70 -10 L54 -6 Z', SUN, SUNL, 2.5),
            P('M-40 4 L-72 -8 L-60 18 Z', '#7f96ae', '#5f7690', 3)]
    sit = body + [P('M-14 0 Q10 -10 26 12 Q4 30 -18 20 Z', '#7f96ae', '#5f7690', 3),
                  P('M-6 40 L-8 52 M8 40 L10 52', stroke=SUNL, sw=4)]
    fly = body + [P('M-10 0 Q-20 -60 20 -70 Q18 -30 20 0 Z', '#7f96ae', '#5f7690', 3),
                  P('M-6 40 L-14 50 M8 40 L4 50', stroke=SUNL, sw=4)]
    write(D + 'bird_sit.svg', 'A grey-blue pigeon sitting on the parapet, wing folded; pivot at its centre. Shares its canvas with bird_flap.svg.',
          (-76, -74, 76, 56), sit, centre=True)
    write(D + 'bird_flap.svg', 'The pigeon flapping its wing up; pivot at its centre. Shares its canvas with bird_sit.svg.',
          (-76, -74, 76, 56), fly, centre=True)


def basket():
    b = [P(pth(('M', -58, -24), ('L', -48, 46), ('Q', 0, 54, 48, 46), ('L', 58, -24), 'Z'), WOOD, WOODL, WP)]
    for y in (-6, 12, 30):
        b.append(P('M-54 %s Q0 %s 54 %s' % (y, y + 8, y), stroke=WOODL, sw=3))
    b.append(R(-64, -34, 128, 16, 8, '#d29c5e', WOODL, WP))
    write(D + 'basket.svg', 'A wicker basket on the terrace where the kite can be put away; pivot at its centre.',
          (-68, -38, 68, 56), b, centre=True)


def balloons():
    for name, (c, l) in (('coral', FLOWERS[0]), ('sky', FLOWERS[3]), ('sun', FLOWERS[1])):
        b = [E(0, -8, 46, 56, c, l, WP), P('M-8 50 L8 50 L0 58 Z', c, l, 3), hl('M-26 -30 Q-24 -46 -10 -52', 6, 0.5)]
        write(D + 'balloon_%s.svg' % name, 'A %s balloon; pivot at its centre (its knot 0.58 below).' % c,
              (-52, -68, 52, 62), b, centre=True)


BLUE, BLUEL = '#6aa8e8', '#3f72b0'
GREY, GREYL = '#4a5a7a', '#34405a'
BRASS, BRASSL = '#f0b85a', '#b07c2c'


def small_bird(x, y, c=BLUE, l=BLUEL, face=1):
    """A round little bird perched at (x, y) (its feet), facing right (face 1) or left (-1)."""
    return [E(x, y - 20, 22, 17, c, l, 3), C(x + face * 16, y - 34, 12, c, l, 3), C(x + face * 20, y - 36, 3, '#2b2b3a'),
            P('M%s %s l%s 4 l%s 4 Z' % (f(x + face * 27), f(y - 36), f(face * 10), f(-face * 10)), SUN, SUNL, 2),
            P('M%s %s l%s -6 l0 14 Z' % (f(x - face * 18), f(y - 22), f(-face * 18)), l),
            P('M%s %s l-2 8 M%s %s l2 8' % (f(x - 5), f(y - 5), f(x + 5), f(y - 5)), stroke=SUNL, sw=3)]


def feeder():
    base = [R(-7, -10, 14, 110, 5, WOOD, WOODL, 3),
            P('M-62 -52 L0 -98 L62 -52 Z', CORAL, CORALL, WP),
            R(-46, -52, 92, 52, 8, CREAM, CREAML, WP), C(0, -28, 14, '#7a4a2c'),
            R(-60, 0, 120, 14, 6, WOOD, WOODL, 3)]
    seeds = [E(x, -3, 5, 4, '#8a5a32') for x in (-30, -18, -6, 8, 22, 34)]
    write(D + 'feeder_empty.svg', 'The bird feeder on its post: a little cream house with a coral roof and seeds on its tray; pivot at its centre. Shares its canvas with feeder_bird.svg.',
          (-70, -100, 70, 100), base + seeds, centre=True)
    write(D + 'feeder_bird.svg', 'The bird feeder with a little blue bird pecking at the seeds on its tray; pivot at its centre.',
          (-70, -100, 70, 100), base + seeds[:3] + small_bird(30, 0), centre=True)


def herbs():
    pot_ = [P(pth(('M', -40, 24), ('L', -32, 80), ('Q', 0, 86, 32, 80), ('L', 40, 24), 'Z'), TERRA, TERRAL, WP),
            R(-46, 14, 92, 18, 8, TERRAD, TERRAL, WP)]
    basil = [P('M0 16 L0 -30 M0 -6 L-26 -40 M0 -12 L26 -46', stroke=LEAFL, sw=5)]
    for (x, y, a) in ((-30, -44, -30), (28, -50, 30), (-14, -62, -10), (12, -70, 12), (0, -36, 0), (-36, -14, -50), (36, -18, 50)):
        basil.append(E(x, y, 14, 20, LEAF, LEAFL, 3, extra='transform="rotate(%s %s %s)"' % (a, f(x), f(y))))
    butterfly = [E(-12, -84, 12, 9, PINK, PINKL, 2.5), E(12, -84, 12, 9, PINK, PINKL, 2.5),
                 E(-9, -72, 8, 6, LILAC, LILACL, 2), E(9, -72, 8, 6, LILAC, LILACL, 2), R(-2, -90, 4, 22, 2, NAVY)]
    write(D + 'basil.svg', 'A pot of basil: round green leaves in a small terracotta pot; pivot at its centre. Shares its canvas with basil_butterfly.svg.',
          (-65, -95, 65, 95), pot_ + basil, centre=True)
    write(D + 'basil_butterfly.svg', 'The pot of basil with a pink butterfly resting on top; pivot at its centre.',
          (-65, -95, 65, 95), pot_ + basil + butterfly, centre=True)
    mint = [P('M-14 16 L-18 -40 M14 16 L18 -50 M0 16 L0 -60', stroke=LEAFL, sw=4)]
    for (x, y) in ((-18, -44), (18, -54), (0, -64), (-26, -20), (26, -26), (-8, -4), (10, -30)):
        mint.append(P('M%s %s q-16 -10 0 -26 q16 16 0 26 Z' % (f(x), f(y + 13)), '#8fd88a', LEAFL, 3))
    ladybird = [C(24, -60, 11, CORAL, CORALL, 2.5), C(24, -70, 6, NAVY), P('M24 -66 L24 -49', stroke=NAVY, sw=2),
                C(19, -58, 2.5, NAVY), C(29, -56, 2.5, NAVY)]
    write(D + 'mint.svg', 'A pot of mint: pointed light-green leaves in a small terracotta pot; pivot at its centre. Shares its canvas with mint_ladybird.svg.',
          (-65, -95, 65, 95), pot_ + mint, centre=True)
    write(D + 'mint_ladybird.svg', 'The pot of mint with a ladybird on a leaf; pivot at its centre.',
          (-65, -95, 65, 95), pot_ + mint + ladybird, centre=True)


def telescope():
    stand = [P('M0 4 L-40 78 M0 4 L40 78 M0 4 L0 78', stroke=GREY, sw=7), C(0, 4, 9, GREY, GREYL, 3)]

    def tube(angle):
        return ['<g transform="rotate(%s 0 0)">' % angle, R(-56, -14, 104, 28, 12, SKY, SKYL, WP), R(38, -18, 22, 36, 8, BRASS, BRASSL, 3),
                R(-64, -9, 14, 18, 5, BRASS, BRASSL, 3), hl('M-40 -6 L24 -6', 4, 0.45), '</g>']
    twinkle = [P(star_pts(52, -64, 12), '#ffffff', SUNL, 2)]
    write(D + 'telescope.svg', 'A sky-blue telescope with brass ends on a grey tripod, looking out over the town; pivot at its centre. Shares its canvas with telescope_up.svg.',
          (-70, -80, 70, 80), stand + tube(0), centre=True)
    write(D + 'telescope_up.svg', 'The telescope turned up to the sky, a star twinkling where it looks; pivot at its centre.',
          (-70, -80, 70, 80), stand + tube(-35) + twinkle, centre=True)


def chimes():
    arm = [R(-80, -78, 112, 10, 5, GREY, GREYL, 2.5), C(0, -56, 4, GREYL)]
    colours = [(CORAL, CORALL), (SUN, SUNL), (LEAF, LEAFL), (SKY, SKYL)]

    def tubes(swing):
        out = [E(0, -52, 40, 8, WOOD, WOODL, 3)]
        for i, (x, (c, l)) in enumerate(zip((-27, -9, 9, 27), colours)):
            a = swing * (1 if i % 2 else -1)
            top = -46
            length = 58 - abs(i - 1.5) * 8
            out.append('<g transform="rotate(%s %s %s)">' % (a, f(x), f(top)))
            out.append(P('M%s %s L%s %s' % (f(x), f(top), f(x), f(top + 8)), stroke=GREYL, sw=2))
            out.append(R(x - 6, top + 8, 12, length, 6, c, l, 2.5))
            out.append('</g>')
        out.append(P('M0 -44 L%s 40' % f(swing * 1.5), stroke=GREYL, sw=2))
        out.append(P('M%s 40 q-14 14 0 30 q14 -16 0 -30 Z' % f(swing * 1.5), LEAF, LEAFL, 2.5))
        return out
    still = arm + tubes(0)
    swing = arm + tubes(12) + [P('M-56 -10 q-8 10 0 20 M56 -10 q8 10 0 20', stroke='#ffffff', sw=4, extra='stroke-opacity="0.8"')]
    write(D + 'chimes.svg', 'Wind chimes hanging from an arm off the lamp post: four coloured tubes and a leaf sail; pivot at its centre. Shares its canvas with chimes_swing.svg.',
          (-80, -80, 80, 80), still, centre=True)
    write(D + 'chimes_swing.svg', 'The wind chimes swinging and ringing; pivot at its centre.', (-80, -80, 80, 80), swing, centre=True)


def parasol():
    # The parasol's top half, the part a finger finds over the table; its pole goes on down behind
    # the table (parasol_pole.svg).
    pole = [R(-6, -100, 12, 200, 5, '#f3efe6', '#b8ae9c', 2.5)]
    canopy = [P('M-100 -10 Q0 -110 100 -10 Z', CREAM, CREAML, WP)]
    for k in range(3):
        x0, x1 = -100 + k * 66.7, -100 + k * 66.7 + 33.3
        canopy.append(P('M0 -90 L%s -10 L%s -10 Z' % (f(x0), f(x1)), CORAL))
    canopy.append(P('M0 -90 L66.7 -10 L100 -10 Z', CORAL))
    canopy.append(P('M-100 -10 Q0 -110 100 -10', stroke=CORALL, sw=WP))
    scallops = ''.join('M%s -10 q%s 22 %s 0 ' % (f(-100 + k * 25), f(12.5), f(25)) for k in range(8))
    canopy.append(P(scallops, CREAM, CREAML, 3))
    canopy.append(C(0, -92, 7, CORAL, CORALL, 3))
    closed = [P('M0 -96 Q-22 -10 -10 80 L10 80 Q22 -10 0 -96 Z', CORAL, CORALL, WP),
              P('M0 -90 Q-8 -10 -2 76', stroke=CREAM, sw=5), R(-14, 20, 28, 10, 5, CREAM, CREAML, 2.5)]
    write(D + 'parasol_closed.svg', 'The terrace parasol folded up: its canopy rolled round the top of its pole; pivot at its centre. Shares its canvas with parasol_open.svg.',
          (-100, -100, 100, 100), pole + closed, centre=True)
    write(D + 'parasol_open.svg', 'The terrace parasol open: a coral and cream striped canopy with a scalloped edge; pivot at its centre.',
          (-100, -100, 100, 100), pole + canopy, centre=True)
    write(D + 'parasol_pole.svg', 'The parasol\'s pole below its canopy, standing behind the little table; pivot at its centre.',
          (-10, -86, 10, 86), [R(-6, -86, 12, 172, 5, '#f3efe6', '#b8ae9c', 2.5)], centre=True)
    t = [E(0, -56, 112, 12, WOOD, WOODL, WP), R(-8, -50, 16, 100, 6, WOODL), E(0, 56, 48, 9, WOODL)]
    write(D + 'cafe_table.svg', 'A little round terrace table under the parasol; pivot at its centre. Its top is 0.6 above it, its foot 0.65 below.',
          (-116, -70, 116, 66), t, centre=True)


def hot_air_balloon():
    env = [P('M0 -116 C70 -116 92 -40 40 20 L-40 20 C-92 -40 -70 -116 0 -116 Z', CORAL, CORALL, WP),
           P('M0 -116 C30 -116 38 -40 16 20 L-16 20 C-38 -40 -30 -116 0 -116 Z', SUN, SUNL, 3),
           hl('M-50 -70 Q-46 -96 -24 -106', 6, 0.5),
           P('M-36 20 L-26 70 M36 20 L26 70', stroke=WOODL, sw=3),
           R(-30, 68, 60, 44, 10, WOOD, WOODL, WP), P('M-30 84 H30', stroke=WOODL, sw=3)]
    flame = [P('M0 24 Q-16 44 0 64 Q16 44 0 24 Z', '#ffb347', CORALL, 2.5), P('M0 36 Q-7 48 0 58 Q7 48 0 36 Z', '#fff3b0')]
    write(D + 'hot_air_balloon.svg', 'A hot-air balloon high over the town, coral with a sunflower stripe and a wicker basket; pivot at its centre. Shares its canvas with hot_air_balloon_on.svg.',
          (-90, -120, 90, 120), env, centre=True)
    write(D + 'hot_air_balloon_on.svg', 'The hot-air balloon with its burner lit, a flame under the envelope; pivot at its centre.',
          (-90, -120, 90, 120), env + flame, centre=True)


def plane():
    body = [P('M60 -8 Q130 -14 140 2 Q130 20 60 16 L10 14 Q0 4 10 -6 Z', CREAM, CREAML, WP),
            P('M70 -10 L50 -44 L76 -44 L100 -10 Z', SKY, SKYL, 3), P('M72 14 L54 44 L80 44 L100 14 Z', SKY, SKYL, 3),
            P('M18 -4 L2 -30 L20 -30 L34 -6 Z', CORAL, CORALL, 3), C(116, -2, 8, SKY, SKYL, 2.5),
            R(138, -22, 8, 46, 4, GREY, GREYL, 2)]
    banner = [P('M10 4 L-24 4', stroke=GREYL, sw=2.5), R(-146, -20, 124, 46, 10, '#fffaf0', CREAML, 3)]
    for k, (c, l) in enumerate(((CORAL, CORALL), (PINK, PINKL), (SUN, SUNL))):
        x = -124 + k * 40
        banner.append(P('M%s -2 q-10 -12 -18 0 q0 10 18 20 q18 -10 18 -20 q-8 -12 -18 0 Z' % (f(x + 18), ), c, l, 2.5))
    write(D + 'plane.svg', 'A little cream plane with sky-blue wings flying over the roofs; pivot at its centre. Shares its canvas with plane_banner.svg.',
          (-150, -60, 150, 60), body, centre=True)
    write(D + 'plane_banner.svg', 'The little plane trailing a banner of three hearts; pivot at its centre.',
          (-150, -60, 150, 60), body + banner, centre=True)


def vane():
    rod = [R(-4, -40, 8, 110, 4, GREY, GREYL, 2), P('M-40 20 H40 M0 -20 V60', stroke=GREY, sw=5), C(0, 20, 7, GREY, GREYL, 2)]

    def rooster(face):
        s_ = 'scale(%s 1)' % face
        return ['<g transform="%s">' % s_,
                P('M-36 -40 Q-40 -70 -10 -66 Q6 -84 20 -66 L38 -60 L22 -54 Q30 -36 10 -30 L-20 -30 Q-44 -28 -36 -40 Z', SUN, SUNL, WP),
                P('M6 -84 q4 -10 10 -2 q6 -8 8 4', CORAL, CORALL, 2.5), C(14, -66, 3, NAVY),
                P('M-36 -40 Q-58 -56 -50 -78 Q-40 -60 -30 -56', CORAL, CORALL, 2.5), '</g>']
    write(D + 'vane.svg', 'A weather vane on the chimney: a sunflower-yellow rooster over the four points, facing right; pivot at its centre. Shares its canvas with vane_turned.svg.',
          (-65, -70, 65, 70), rod + rooster(1), centre=True)
    write(D + 'vane_turned.svg', 'The weather vane turned round by a tap, the rooster facing left; pivot at its centre.',
          (-65, -70, 65, 70), rod + rooster(-1), centre=True)


pot()
balloons()
basket()
bird()
flowers()
seed_bags()
can()
drops()
cloud()
sky()
lamp()
kite()
wheel()
bench()
background()
feeder()
herbs()
telescope()
chimes()
parasol()
hot_air_balloon()
plane()
vane()
