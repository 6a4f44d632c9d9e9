#!/usr/bin/env python3
# Writes the rooftop's props (assets/sprites/rooms/rooftop/) in the conventions of gen.py: 100 px
# per world unit, each picture drawn around its centre, outlines a darker shade of the fill, one
# highlight at most. The background (background.svg) is kept as it was. Palette: sky blue, terracotta,
# leaf green, sunflower, coral, night navy (assets/ART.md, "The rooftop").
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


def sky():
    n = [R(-1300, -500, 2600, 780, 0, NAVY), R(-1300, 280, 2600, 220, 0, NAVY, extra='fill-opacity="0.45"')]
    # the far-off town as lit windows in the dark
    for k in range(22):
        x = -1240 + k * 118
        h = 120 + (k * 53) % 150
        n.append(R(x, 280 - h, 90, h, 6, '#2b3a78'))
        for w in range(3):
            if (k + w) % 2 == 0:
                n.append(R(x + 18 + (w % 2) * 34, 300 - h + w * 36, 18, 20, 4, '#ffe58a'))
    write(D + 'night.svg', 'The rooftop at night, over the day picture: a navy sky, the far-off town with lit windows and a darkened terrace. 26 x 10, pivot centre.',
          (-1300, -500, 1300, 500), n, centre=True)
    write(D + 'sun.svg', 'The sun: a sunflower disc with short rays; pivot at its centre.', (-90, -90, 90, 90),
          [P(' '.join('M%s %s L%s %s' % (f(62 * math.cos(a)), f(62 * math.sin(a)), f(84 * math.cos(a)), f(84 * math.sin(a)))
                      for a in [2 * math.pi * k / 12 for k in range(12)]), stroke=SUN, sw=10),
           C(0, 0, 52, SUN, SUNL, WP), hl('M-30 -20 Q-22 -36 -6 -40', 5, 0.5)], centre=True)
    write(D + 'moon.svg', 'The moon: a pale crescent; pivot at its centre.', (-70, -70, 70, 70),
          [P('M20 -60 A60 60 0 1 0 20 60 A46 46 0 1 1 20 -60 Z', '#fff3b0', '#d8c46a', WP)], centre=True)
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
