#!/usr/bin/env python3
# Writes the kitchen's sprites (sprites/rooms/kitchen/*.svg and their .meta.json): the wall and
# floor, the furniture, the props a child drags and taps, and the particles. Drawn as gen.py draws:
# px at 100 px per world unit around each sprite's pivot (y down), one translate per file.
# Things that stand are pivoted at their bottom centre, things that hang or are held at their centre.
from gen import write, P, C, E, R, pth, hl, f

WP = 4.0  # props a child picks up are drawn a little bolder than the scenery (3 px)
WS = 3.0

# The kitchen's palette: warm yellow and tomato, with mint and sky as accents.
WALL, WALL2 = '#fff0c2', '#ffe7a6'
SPLASH, SPLASH_T = '#fff8e6', '#ffd0c2'
TOMATO, TOMATO_L = '#f2735a', '#c4523c'
SUN, SUN_L = '#f9c74f', '#c8952a'
MINT, MINT_L = '#7fd1b9', '#3f9c82'
SKY, SKY_L = '#5fb2dc', '#2f7fa3'
CREAM, CREAM_L = '#fffaf0', '#d8c9b4'
WOOD, WOOD_L, WOOD_D = '#e6ad6e', '#a8703a', '#c98c4c'
FLOOR_A, FLOOR_B = '#f7d9a8', '#fff3dc'
STEEL, STEEL_L = '#dfe8ee', '#93a6b3'
PLUM = '#3d2c47'


def K(name, comment, box, body, centre=False):
    write('rooms/kitchen/' + name, comment, box, body, centre=centre)


def background():
    # 36 wide: the middle 26 (the fridge to the cupboards) as before, a wing at each end with the
    # stove and its hood on the left, the sink under a second window on the right
    w, h, floor = 3600, 1000, 780
    ox = 500  # the middle's pixels start here
    b = [R(0, 0, w, floor, 0, WALL)]
    b.append('<g fill="%s">' % WALL2 + ''.join(R(x, 0, 60, floor, 0, WALL2) for x in range(40, w, 200)) + '</g>')
    # the tiled splashback behind the counters
    b.append(R(0, 470, w, floor - 470, 0, SPLASH))
    tiles = []
    for i, x in enumerate(range(0, w, 80)):
        for j, y in enumerate(range(478, floor - 20, 80)):
            if (i + j) % 3 == 0:
                tiles.append(R(x + 8, y, 64, 64, 12, SPLASH_T))
    b.append('<g>' + ''.join(tiles) + '</g>')
    b.append(R(0, 462, w, 14, 0, TOMATO))
    # the skirting and the checked floor
    b.append(R(0, floor, w, h - floor, 0, FLOOR_B))
    checks = []
    for i, x in enumerate(range(0, w, 110)):
        for j, y in enumerate(range(floor + 16, h, 72)):
            if (i + j) % 2 == 0:
                checks.append(R(x, y, 110, 72, 0, FLOOR_A))
    b.append('<g>' + ''.join(checks) + '</g>')
    b.append(R(0, floor - 6, w, 22, 0, WOOD, WOOD_L, WS))
    # a window over the table, with gingham curtains (its blind is a sprite of its own)
    for cx in (1200 + ox,):
        b.append(R(cx - 190, 90, 380, 300, 18, '#bfe7f7', WOOD_L, 6))
        b.append(E(cx - 60, 300, 150, 50, '#ffffff', extra='fill-opacity="0.7"'))
        b.append(C(cx + 110, 160, 38, SUN))
        b.append(P('M%d 90 L%d 390 M%d 240 L%d 240' % (cx, cx, cx - 190, cx + 190), stroke=WOOD_L, sw=8))
        b.append(R(cx - 220, 382, 440, 22, 10, WOOD, WOOD_L, WS))
        for side in (-1, 1):
            x0 = cx + side * 250
            b.append(P(pth(('M', x0 - 50, 70), ('L', x0 + 50, 70), ('Q', x0 + 30 * side, 260, x0 + 60 * side, 430),
                           ('L', x0 - 30 * side, 430), ('Q', x0 - 60 * side, 250, x0 - 50, 70), 'Z'), '#ffb3a3', TOMATO_L, WS))
            for k in range(3):
                b.append(P('M%d %d L%d %d' % (x0 - 40, 110 + 90 * k, x0 + 40, 110 + 90 * k), stroke='#ffffff', sw=6, extra='stroke-opacity="0.6"'))
        b.append(R(cx - 320, 56, 640, 22, 11, TOMATO, TOMATO_L, WS))
    # a little window over the sink, a pot of herbs on its sill
    cx = 3300
    b.append(R(cx - 140, 110, 280, 250, 18, '#bfe7f7', WOOD_L, 6))
    b.append(E(cx + 40, 290, 90, 34, '#ffffff', extra='fill-opacity="0.7"'))
    b.append(P('M%d 110 L%d 360 M%d 235 L%d 235' % (cx, cx, cx - 140, cx + 140), stroke=WOOD_L, sw=8))
    b.append(R(cx - 170, 352, 340, 22, 10, WOOD, WOOD_L, WS))
    for dx, col in ((-60, MINT), (-40, '#9ad65a'), (-20, MINT)):
        b.append(E(cx + dx - 30, 318, 14, 26, col, MINT_L, 2.5))
    b.append(P('M%d 322 L%d 352 L%d 352 L%d 322 Z' % (cx - 112, cx - 104, cx - 56, cx - 48), TOMATO, TOMATO_L, WS))
    # a wall calendar at the far left, over the high chair and clear of the room's buttons
    b.append(R(14, 330, 84, 130, 12, '#ffffff', CREAM_L, WS))
    b.append(R(14, 330, 84, 30, 12, TOMATO, TOMATO_L, WS))
    for i in range(2):
        for j in range(3):
            b.append(C(38 + 36 * i, 386 + 26 * j, 8, SUN if (i + j) % 2 else MINT))
    # a garland of paper flags along the top
    pts = [(x, 40 + 28 * abs(((x // 120) % 2))) for x in range(140, w - 100, 120)]
    b.append(P('M' + ' L'.join('%d %d' % p for p in pts), stroke=TOMATO_L, sw=3))
    for i, (x, y) in enumerate(pts):
        col = (TOMATO, SUN, MINT)[i % 3]
        b.append(P('M%d %d L%d %d L%d %d Z' % (x - 22, y, x + 22, y, x, y + 36), col, None))
    K('background.svg', 'The kitchen\'s wall and floor: warm yellow stripes, a tomato-and-cream tiled splashback, a window with gingham curtains over the table, a paper-fruit garland, a checked floor; a calendar at the left end and a little window over the sink at the right. 3600 x 1000 px (36 x 10 world units), pivot centre; the wall meets the floor at y 780 (world y -2.8).',
      (-w / 2, -h / 2, w / 2, h / 2), ['<g transform="translate(%d %d)">' % (-w / 2, -h / 2)] + b + ['</g>'])


def fridge():
    # a low fridge, as tall as a child can reach into: pivot at its bottom centre; 2.8 wide, 3.0
    # tall, so the view's middle line stays clear of it and a thing let go above stands on its top
    w, h = 280, 300
    body = [R(-w / 2, -h, w, h - 14, 34, CREAM, SKY_L, 5),
            R(-w / 2 + 28, -20, 36, 20, 8, STEEL_L), R(w / 2 - 64, -20, 36, 20, 8, STEEL_L),
            P('M%d %d L%d %d' % (-w / 2 + 6, -h + 96, w / 2 - 6, -h + 96), stroke=SKY_L, sw=5),
            R(w / 2 - 46, -h + 30, 16, 48, 8, SKY, SKY_L, WS), R(w / 2 - 46, -h + 120, 16, 110, 8, SKY, SKY_L, WS),
            hl('M%d %d L%d %d' % (-w / 2 + 26, -h + 30, -w / 2 + 26, -h + 76), 9, 0.6),
            # magnets of colour and a child's drawing
            C(-60, -h + 150, 14, TOMATO, TOMATO_L, WS), C(-24, -h + 172, 12, SUN, SUN_L, WS), C(-66, -h + 196, 11, MINT, MINT_L, WS),
            R(0, -h + 130, 76, 60, 6, '#ffffff', CREAM_L, WS), P('M10 %d Q38 %d 66 %d' % (-h + 176, -h + 146, -h + 176), stroke=SKY, sw=5)]
    K('fridge_closed.svg', 'The fridge, shut: a low cream fridge with sky handles, magnets and a drawing; pivot at its bottom centre.', (-w / 2 - 4, -h - 4, w / 2 + 4, 4), body)
    # open: the cool inside with its middle shelf, the door swung to the right
    ins = [R(-w / 2, -h, w, h - 14, 34, CREAM, SKY_L, 5), R(-w / 2 + 16, -h + 16, w - 32, h - 46, 22, '#eaf6fb', SKY_L, WS),
           R(-w / 2 + 16, -h + 145, w - 32, 10, 5, STEEL, STEEL_L, WS), R(-w / 2 + 16, -40, w - 32, 10, 5, STEEL, STEEL_L, WS),
           E(0, -h + 34, 26, 8, '#ffffff', extra='fill-opacity="0.9"'),
           R(-w / 2 + 28, -20, 36, 20, 8, STEEL_L), R(w / 2 - 64, -20, 36, 20, 8, STEEL_L)]
    door = [P(pth(('M', w / 2, -h + 6), ('L', w / 2 + 100, -h + 34), ('L', w / 2 + 100, -40), ('L', w / 2, -18), 'Z'), CREAM, SKY_L, 5),
            R(w / 2 + 26, -h + 90, 52, 12, 6, SKY, SKY_L, WS), R(w / 2 + 26, -h + 190, 52, 12, 6, SKY, SKY_L, WS),
            R(w / 2 + 34, -h + 56, 14, 34, 5, '#ffffff', SKY_L, 2.5), R(w / 2 + 54, -h + 64, 14, 26, 5, SUN, SUN_L, 2.5)]
    K('fridge_open.svg', 'The fridge, open: its cool white inside with a shelf, the door swung to the right; pivot at its bottom centre (where the shut fridge stands).', (-w / 2 - 4, -h - 4, w / 2 + 106, 4), ins + door)


def counter(name, w, comment, drawers=True):
    # a counter of cupboards with a wooden top; pivot at its bottom centre; 2.2 tall
    h = 220
    b = [R(-w / 2 + 10, -h + 24, w - 20, h - 24, 16, MINT, MINT_L, 5)]
    n = max(1, int(w // 150))
    dw = (w - 40) / n
    for i in range(n):
        x = -w / 2 + 20 + i * dw
        b.append(R(x + 6, -h + 50, dw - 12, h - 66, 12, '#95dcc6', MINT_L, WS))
        b.append(R(x + dw / 2 - 20, -h + 70, 40, 12, 6, SUN, SUN_L, WS))
    b.append(R(-w / 2, -h, w, 34, 12, WOOD, WOOD_L, 5))
    b.append(hl('M%d %d L%d %d' % (-w / 2 + 20, -h + 10, w / 2 - 20, -h + 10), 5, 0.5))
    K(name, comment, (-w / 2 - 3, -h - 3, w / 2 + 3, 3), b)


def wall_cupboard():
    w, h = 240, 200
    shut = [R(-w / 2, -h / 2, w, h, 18, SUN, SUN_L, 5), P('M0 %d L0 %d' % (-h / 2 + 6, h / 2 - 6), stroke=SUN_L, sw=4),
            C(-18, 0, 9, CREAM, CREAM_L, WS), C(18, 0, 9, CREAM, CREAM_L, WS),
            R(-w / 2 + 16, -h / 2 + 16, w / 2 - 26, h - 32, 10, '#ffd872', SUN_L, 2.5), R(10, -h / 2 + 16, w / 2 - 26, h - 32, 10, '#ffd872', SUN_L, 2.5)]
    K('cupboard_closed.svg', 'A yellow wall cupboard, shut; pivot at its centre.', (-w / 2 - 3, -h / 2 - 3, w / 2 + 3, h / 2 + 3), shut)
    op = [R(-w / 2, -h / 2, w, h, 18, SUN, SUN_L, 5), R(-w / 2 + 12, -h / 2 + 12, w - 24, h - 24, 12, '#fff1c9', SUN_L, WS),
          R(-w / 2 + 12, 8, w - 24, 10, 5, WOOD, WOOD_L, 2.5),
          P(pth(('M', -w / 2, -h / 2 + 4), ('L', -w / 2 - 60, -h / 2 + 24), ('L', -w / 2 - 60, h / 2 - 24), ('L', -w / 2, h / 2 - 4), 'Z'), SUN, SUN_L, 4),
          P(pth(('M', w / 2, -h / 2 + 4), ('L', w / 2 + 60, -h / 2 + 24), ('L', w / 2 + 60, h / 2 - 24), ('L', w / 2, h / 2 - 4), 'Z'), SUN, SUN_L, 4),
          C(-w / 2 - 44, 0, 8, CREAM, CREAM_L, 2.5), C(w / 2 + 44, 0, 8, CREAM, CREAM_L, 2.5)]
    K('cupboard_open.svg', 'The yellow wall cupboard, open: its cream inside with a shelf, both doors swung out; pivot at its centre.', (-w / 2 - 64, -h / 2 - 3, w / 2 + 64, h / 2 + 3), op)


def table_and_chairs():
    w = 460
    t = [R(-w / 2 + 40, -150, 26, 150, 10, WOOD_D, WOOD_L, WS), R(w / 2 - 66, -150, 26, 150, 10, WOOD_D, WOOD_L, WS),
         R(-w / 2, -176, w, 40, 16, '#ffffff', TOMATO_L, WS)]
    for i in range(8):
        t.append(R(-w / 2 + 6 + i * (w - 12) / 8, -176, (w - 12) / 16, 40, 0, TOMATO, extra='fill-opacity="0.75"'))
    t.append(R(-w / 2, -176, w, 40, 16, None, TOMATO_L, WS))
    t.append(P('M%d -136 Q%d -100 %d -136 M%d -136 Q%d -100 %d -136' % (-w / 2 + 10, -w / 4, -20, 20, w / 4, w / 2 - 10), TOMATO, TOMATO_L, WS))
    K('table.svg', 'The kitchen table with a tomato-and-white checked cloth; pivot at its bottom centre; its top is 1.76 above the floor.', (-w / 2 - 3, -180, w / 2 + 3, 2), t)
    c = [R(-50, -290, 20, 290, 8, WOOD_D, WOOD_L, WS), R(30, -290, 20, 290, 8, WOOD_D, WOOD_L, WS),
         R(-56, -300, 112, 130, 24, WOOD, WOOD_L, WS), C(0, -236, 20, SUN, SUN_L, WS),
         R(-70, -130, 140, 26, 12, WOOD, WOOD_L, WS), E(0, -138, 60, 14, TOMATO, TOMATO_L, WS)]
    K('chair.svg', 'A wooden kitchen chair with a sunflower back and a tomato cushion; pivot at its bottom centre; the seat is 1.3 above the floor.', (-74, -304, 74, 2), c)


def blind():
    for name, drop, desc in (('blind_up.svg', 60, 'rolled up'), ('blind_down.svg', 290, 'pulled down')):
        b = [R(-200, -20, 400, 34, 14, TOMATO, TOMATO_L, WS), R(-180, 6, 360, drop, 6, '#ffe3d0', TOMATO_L, WS)]
        for y in range(30, drop, 50):
            b.append(P('M-176 %d L176 %d' % (6 + y, 6 + y), stroke='#ffc2a8', sw=6))
        b.append(R(-188, drop, 376, 18, 9, TOMATO, TOMATO_L, WS))
        b.append(P('M120 %d L120 %d' % (drop + 18, drop + 70), stroke=TOMATO_L, sw=3))
        b.append(C(120, drop + 78, 12, SUN, SUN_L, WS))
        K(name, 'The window\'s blind, %s; pivot at the middle of its roller.' % desc, (-204, -24, 204, drop + 94), b)


def lamp():
    b = [P('M0 -92 L0 -40', stroke=PLUM, sw=3), P(pth(('M', -80, 20), ('Q', -70, -40, 0, -44), ('Q', 70, -40, 80, 20), 'Z'), TOMATO, TOMATO_L, WP),
         R(-84, 14, 168, 16, 8, SUN, SUN_L, WS), hl('M-44 -16 Q-30 -32 -10 -34', 6, 0.5)]
    K('lamp.svg', 'The lamp hanging over the table: a tomato shade on its cord; pivot at the shade\'s middle.', (-88, -92, 88, 34), b)
    g = [P('M-80 30 L-190 330 L190 330 L80 30 Z', '#fff3b0', extra='fill-opacity="0.45"'), E(0, 34, 60, 18, '#fffbe0')]
    K('lamp_glow.svg', 'The lamp\'s light: a soft warm cone under the shade; pivot at the shade\'s middle.', (-192, 14, 192, 332), g)


def clock():
    b = [C(0, 0, 80, '#ffffff', TOMATO_L, 8), C(0, 0, 72, None, TOMATO, 6)]
    for i in range(12):
        import math
        a = i * math.pi / 6
        b.append(C(56 * math.sin(a), -56 * math.cos(a), 6 if i % 3 else 9, PLUM if i % 3 == 0 else CREAM_L))
    b.append(C(0, 0, 9, TOMATO, TOMATO_L, 2.5))
    K('clock.svg', 'The wall clock: a white face in a tomato rim with dots for the hours; pivot at its centre.', (-86, -86, 86, 86), b)
    K('clock_hour.svg', 'The clock\'s hour hand, pointing up; pivot at the clock\'s centre.', (-10, -44, 10, 10),
      [P('M0 6 L0 -36', stroke=PLUM, sw=12)])
    K('clock_minute.svg', 'The clock\'s minute hand, pointing up; pivot at the clock\'s centre.', (-8, -62, 8, 8),
      [P('M0 4 L0 -56', stroke=SKY_L, sw=8)])


def trash():
    b = [P(pth(('M', -62, -150), ('L', -50, -8), ('Q', -48, 0, -38, 0), ('L', 38, 0), ('Q', 48, 0, 50, -8), ('L', 62, -150), 'Z'), MINT, MINT_L, WP),
         R(-74, -172, 148, 28, 12, '#95dcc6', MINT_L, WP), R(-20, -186, 40, 16, 8, SUN, SUN_L, WS)]
    for x in (-28, 0, 28):
        b.append(P('M%d -130 L%d -24' % (x, x * 0.8), stroke=MINT_L, sw=4))
    b.append(hl('M-44 -136 L-38 -30', 7, 0.45))
    K('trash.svg', 'The mint pedal bin; pivot at its bottom centre.', (-78, -190, 78, 3), b)


def plate_and_tray():
    p = [E(0, 0, 80, 20, '#ffffff', SKY_L, WP), E(0, -2, 54, 12, '#eaf6fb', SKY, 3), E(-30, -6, 14, 3, '#ffffff', extra='fill-opacity="0.8"')]
    K('plate.svg', 'A white plate with a sky rim, seen a little from above; pivot at its centre.', (-84, -24, 84, 24), p)
    t = [R(-130, -18, 260, 36, 16, SUN, SUN_L, WP), R(-112, -10, 224, 14, 7, '#ffd872'),
         R(-150, -16, 30, 22, 10, SUN, SUN_L, WS), R(120, -16, 30, 22, 10, SUN, SUN_L, WS)]
    K('tray.svg', 'A sunflower serving tray with handles; pivot at its centre.', (-154, -22, 154, 22), t)
    r = [E(0, 0, 280, 60, '#b8e6d8', MINT_L, WS), E(0, 0, 240, 46, None, '#ffffff', 8), E(0, 0, 180, 30, '#9fdcca')]
    K('rug.svg', 'A round mint rug for a tea party on the floor; pivot at its centre.', (-284, -64, 284, 64), r)


def teapot():
    # spout on the left: a pour tilts it anticlockwise, so the spout dips towards the glass
    b = [P(pth(('M', -70, -60), ('Q', -110, -70, -122, -104)), stroke=SKY_L, sw=18 + 2 * WP),
         P(pth(('M', -70, -60), ('Q', -110, -70, -122, -104)), stroke=SKY, sw=18),
         P('M66 -90 Q118 -80 110 -46 Q100 -20 62 -30', stroke=SKY_L, sw=12 + 2 * WP),
         P('M66 -90 Q118 -80 110 -46 Q100 -20 62 -30', stroke=SKY, sw=12),
         P(pth(('M', 74, -20), ('Q', 84, -110, 0, -112), ('Q', -84, -110, -74, -20), ('Q', -70, 0, -40, 0), ('L', 40, 0), ('Q', 70, 0, 74, -20), 'Z'), SKY, SKY_L, WP),
         E(0, -110, 40, 10, '#8ecbe8', SKY_L, WP), C(0, -126, 12, SUN, SUN_L, WS),
         C(20, -60, 14, '#ffffff', extra='fill-opacity="0.9"'), C(-14, -48, 9, '#ffffff', extra='fill-opacity="0.9"'), C(-22, -72, 8, '#ffffff', extra='fill-opacity="0.9"'),
         hl('M-40 -98 Q-24 -104 -8 -104', 7, 0.5)]
    K('teapot.svg', 'The sky-blue teapot with white spots, its spout on the left; pivot at its bottom centre.', (-136, -142, 124, 4), b)


def juice_boxes():
    for name, fill, line, fruit, fline, desc in (('juice_orange.svg', '#ff9f45', '#c46a1e', '#ffb347', '#c46a1e', 'orange'),
                                                 ('juice_apple.svg', '#9ad65a', '#5e9a2e', TOMATO, TOMATO_L, 'apple')):
        b = [R(-50, -150, 100, 150, 14, fill, line, WP), P('M-50 -150 L-30 -176 L30 -176 L50 -150 Z', '#ffffff', line, WP),
             R(-38, -110, 76, 64, 12, '#ffffff', line, WS), C(0, -78, 20, fruit, fline, WS),
             P('M0 -98 Q6 -108 14 -106', stroke=MINT_L, sw=4), P('M20 -176 L30 -214', stroke=TOMATO, sw=8), hl('M-36 -136 L-36 -120', 6, 0.5)]
        K(name, 'A juice box of %s juice with its straw; pivot at its bottom centre.' % desc, (-54, -220, 54, 4), b)


def coins_and_box():
    b = [R(-90, -130, 180, 130, 20, TOMATO, TOMATO_L, WP), R(-90, -40, 180, 12, 0, '#ff9b85'),
         C(-40, -80, 14, SUN, SUN_L, WS), C(0, -80, 14, SUN, SUN_L, WS), C(40, -80, 14, SUN, SUN_L, WS), hl('M-70 -110 L-70 -60', 7, 0.45)]
    K('coin_box.svg', 'The tomato money box; pivot at its bottom centre. Its lid, with the slot, is a sprite of its own.', (-94, -134, 94, 4), b)
    l = [R(-100, -22, 200, 44, 16, SUN, SUN_L, WP), R(-40, -6, 80, 12, 6, '#7a5a1e')]
    K('coin_box_lid.svg', 'The money box\'s sunflower lid with its coin slot; pivot at its centre.', (-104, -26, 104, 26), l)
    c = [C(0, 0, 34, '#ffd84a', SUN_L, WP), C(0, 0, 22, None, SUN_L, 3), P('M-6 -10 Q0 -16 6 -10', stroke='#ffffff', sw=4, extra='stroke-opacity="0.7"')]
    K('coin.svg', 'A gold coin; pivot at its centre.', (-38, -38, 38, 38), c)


def jar():
    b = [P(pth(('M', -70, -150), ('Q', -84, -100, -80, -30), ('Q', -78, 0, -50, 0), ('L', 50, 0), ('Q', 78, 0, 80, -30), ('Q', 84, -100, 70, -150), 'Z'),
           '#e8f6fb', '#8fc3d8', WP, 'fill-opacity="0.75"'), hl('M-56 -120 L-58 -40', 8, 0.6)]
    K('jar.svg', 'The glass sweet jar; pivot at its bottom centre. Its lid is a sprite of its own.', (-88, -154, 88, 4), b)
    l = [R(-80, -20, 160, 40, 14, MINT, MINT_L, WP), P('M-60 -20 L-60 20 M-30 -20 L-30 20 M0 -20 L0 20 M30 -20 L30 20 M60 -20 L60 20', stroke=MINT_L, sw=3)]
    K('jar_lid.svg', 'The sweet jar\'s mint screw lid; pivot at its centre.', (-84, -24, 84, 24), l)
    for name, col, line in (('sweet_pink.svg', '#ff9fbf', '#d0668c'), ('sweet_mint.svg', MINT, MINT_L)):
        s = [P('M-44 -14 L-26 0 L-44 14 Z', col, line, WS), P('M44 -14 L26 0 L44 14 Z', col, line, WS), C(0, 0, 26, col, line, WP),
             P('M-12 -12 Q0 -20 12 -12', stroke='#ffffff', sw=4, extra='stroke-opacity="0.7"')]
        K(name, 'A wrapped sweet; pivot at its centre.', (-48, -30, 48, 30), s)


def coffee_machine():
    b = [R(-70, -200, 140, 200, 18, TOMATO, TOMATO_L, 5), R(-70, -200, 140, 46, 18, '#ff9b85', TOMATO_L, 5),
         R(-46, -140, 92, 110, 12, '#5b4a5e', TOMATO_L, WS), R(-12, -140, 24, 20, 6, STEEL, STEEL_L, WS),
         R(-52, -18, 104, 14, 6, STEEL, STEEL_L, WS)]
    K('coffee_machine.svg', 'The tomato cocoa machine; pivot at its bottom centre. Its button is a sprite of its own.', (-74, -204, 74, 4), b)
    K('coffee_button.svg', 'The cocoa machine\'s round sunflower button; pivot at its centre.', (-26, -26, 26, 26),
      [C(0, 0, 22, SUN, SUN_L, WP), C(-6, -6, 6, '#ffffff', extra='fill-opacity="0.7"')])


def food_counter_bits():
    bb = [R(-80, -90, 160, 90, 20, WOOD, WOOD_L, WP), P('M-80 -60 Q0 -140 80 -60', WOOD_D, WOOD_L, WP),
          E(-20, -70, 30, 16, '#f5d9a0', '#b9863e', WS), E(24, -66, 30, 16, '#f5d9a0', '#b9863e', WS)]
    K('bread_box.svg', 'The bread bin with two loaves peeping out; pivot at its bottom centre.', (-84, -124, 84, 4), bb)
    fb = [C(-30, -64, 26, TOMATO, TOMATO_L, WS), C(22, -70, 26, '#9ad65a', '#5e9a2e', WS), C(-2, -90, 24, SUN, SUN_L, WS),
          P('M-90 -50 Q0 20 90 -50 Z', SKY, SKY_L, WP), hl('M-60 -40 Q-40 -20 -20 -16', 5, 0.5)]
    K('fruit_bowl.svg', 'A sky bowl of fruit; pivot at its bottom centre.', (-94, -118, 94, 4), fb)
    cj = [R(-56, -120, 112, 120, 26, '#ffe3d0', TOMATO_L, WP), R(-64, -136, 128, 26, 12, TOMATO, TOMATO_L, WP),
          C(-20, -60, 16, '#e8a25a', '#a8672a', WS), C(20, -44, 16, '#e8a25a', '#a8672a', WS), C(10, -84, 14, '#e8a25a', '#a8672a', WS)]
    K('cookie_jar.svg', 'A cookie pot with a tomato lid; pivot at its bottom centre.', (-68, -140, 68, 4), cj)
    toast = [R(-52, -46, 104, 92, 30, '#f0c27a', '#a8672a', WP), R(-38, -30, 76, 64, 20, '#ffe7b0'), E(6, 4, 18, 12, SUN, SUN_L, 2.5)]
    K('toast.svg', 'A slice of toast with butter; pivot at its centre.', (-56, -50, 56, 50), toast)
    cake = [R(-56, -30, 112, 60, 14, '#ffd0e0', '#d0668c', WP), P('M-56 -20 Q-40 0 -28 -20 Q-14 0 0 -20 Q14 0 28 -20 Q40 0 56 -20', stroke='#ffffff', sw=8),
            C(0, -40, 12, TOMATO, TOMATO_L, WS), R(-56, 10, 112, 10, 0, '#e8a25a')]
    K('cake.svg', 'A slice of strawberry cake with a cherry on top; pivot at its centre.', (-60, -56, 60, 34), cake)
    carrot = [P('M-50 -14 Q-60 0 -50 14 L50 4 Q58 0 50 -4 Z', '#ff9f45', '#c46a1e', WP), P('M-50 -4 L-74 -20 M-50 0 L-78 0 M-50 4 L-74 20', stroke=MINT_L, sw=7),
              P('M-20 -8 L-16 0 M10 -4 L12 2', stroke='#c46a1e', sw=3)]
    K('carrot.svg', 'A carrot with its green top; pivot at its centre.', (-82, -26, 62, 26), carrot)
    cheese = [P('M-52 24 L52 24 L52 -10 L-52 -30 Z', SUN, SUN_L, WP), C(-20, 4, 9, '#ffe08a', SUN_L, 2.5), C(20, 10, 7, '#ffe08a', SUN_L, 2.5)]
    K('cheese.svg', 'A wedge of cheese with holes; pivot at its centre.', (-56, -34, 56, 28), cheese)
    bell = [P('M-44 0 Q-44 -60 0 -60 Q44 -60 44 0 Z', SUN, SUN_L, WP), R(-56, -4, 112, 14, 7, WOOD, WOOD_L, WS), C(0, -66, 8, SUN, SUN_L, WS)]
    K('bell.svg', 'The counter\'s service bell; pivot at its bottom centre.', (-60, -78, 60, 14), bell)
    bell2 = bell + [P('M-62 -50 L-76 -60 M-64 -30 L-82 -30 M62 -50 L76 -60 M64 -30 L82 -30', stroke=TOMATO, sw=5)]
    K('bell_ring.svg', 'The service bell ringing, with little lines around it; pivot at its bottom centre.', (-86, -78, 86, 14), bell2)
    shelf = [R(-160, -14, 320, 28, 10, WOOD, WOOD_L, WS), P('M-120 14 L-100 50 M120 14 L100 50', stroke=WOOD_L, sw=8)]
    K('shelf.svg', 'A wooden wall shelf on two brackets; pivot at the middle of its board.', (-164, -18, 164, 54), shelf)


def particles():
    K('sparkle.svg', 'A sparkle for the counter\'s and the coin box\'s particles; pivot at its centre.', (-20, -20, 20, 20),
      [P('M0 -18 Q3 -3 18 0 Q3 3 0 18 Q-3 3 -18 0 Q-3 -3 0 -18 Z', '#fff3b0', SUN_L, 2)])
    K('drop_tea.svg', 'A drop of tea for the teapot\'s stream; pivot at its centre.', (-10, -14, 10, 10),
      [P('M0 -12 Q8 0 6 4 Q0 10 -6 4 Q-8 0 0 -12 Z', '#c98c4c')])
    K('drop_juice.svg', 'A drop of juice for the boxes\' streams; pivot at its centre.', (-10, -14, 10, 10),
      [P('M0 -12 Q8 0 6 4 Q0 10 -6 4 Q-8 0 0 -12 Z', '#ffb347')])


def character_bar():
    # the rooms' character bar (sprites/shell/): a cream shelf in a sunflower rim, drawn as a
    # nine-slice whose 48 px corners never stretch, and the round button that opens it
    import os
    from gen import ROOT
    b = [R(-76, -76, 152, 152, 40, '#fff6df', SUN_L, 6), R(-62, -62, 124, 124, 30, '#fffbf0', '#f3d9a0', 3),
         P('M-60 -66 L60 -66', stroke='#ffffff', sw=5, extra='stroke-opacity="0.6"')]
    write('shell/character_bar.svg', 'The character bar: a cream shelf in a sunflower rim; a nine-slice, its 48 px corners never stretch; pivot centre.',
          (-80, -80, 80, 80), b)
    with open(os.path.join(ROOT, 'shell/character_bar.svg.meta.json'), 'w') as fh:
        fh.write('{ "pixelsPerUnit": 100, "pivot": [0.5, 0.5], "border": [48, 48, 48, 48] }\n')
    k = [C(0, 0, 70, SUN, SUN_L, 6), C(0, 0, 58, '#ffe08a'), P('M-40 -34 Q-20 -52 6 -54', stroke='#ffffff', sw=7, extra='stroke-opacity="0.6"')]
    write('shell/character_button.svg', 'The button that opens the character bar: a sunflower disc the face of a character sits on; pivot centre.',
          (-76, -76, 76, 76), k)


def stove():
    # the stove at the left end, as tall as the counters: pivot at its bottom centre; its top, with
    # two burners, 2.2 above the floor; the oven door and the knob are sprites of their own
    w, h = 260, 220
    b = [R(-w / 2 + 6, -h + 20, w - 12, h - 20, 16, CREAM, SKY_L, 5),
         R(-w / 2, -h, w, 30, 12, STEEL, STEEL_L, 5),
         E(-62, -h + 6, 46, 9, '#5b4a5e', PLUM, WS), E(62, -h + 6, 46, 9, '#5b4a5e', PLUM, WS),
         R(-w / 2 + 20, -h + 40, w - 40, 40, 12, '#ffe3d0', TOMATO_L, WS),
         R(-w / 2 + 30, -20, 40, 20, 8, STEEL_L), R(w / 2 - 70, -20, 40, 20, 8, STEEL_L)]
    for x in (-80, 80):
        b.append(C(x, -h + 60, 11, '#ffffff', TOMATO_L, 2.5))
    K('stove.svg', 'The stove: a cream cooker with a steel top and two burners; pivot at its bottom centre; its top is 2.2 above the floor.', (-w / 2 - 3, -h - 10, w / 2 + 3, 3), b)
    k = [C(0, 0, 26, TOMATO, TOMATO_L, WP), R(-5, -22, 10, 24, 5, '#ffffff'), hl('M-14 -10 Q-10 -18 -2 -20', 4, 0.5)]
    K('stove_knob.svg', 'The stove\'s big tomato knob; pivot at its centre.', (-32, -32, 32, 32), k)
    fl = []
    # they lick up round the sides of whatever stands on the rings, so they show under a pot too
    for x in (-62, 62):
        for dx, t in ((-58, 44), (-44, 30), (44, 30), (58, 44)):
            fl.append(P('M%d 0 Q%d -%d %d -%d Q%d -%d %d 0 Z' % (x + dx - 9, x + dx - 12, t // 2, x + dx, t, x + dx + 12, t // 2, x + dx + 9), '#ffb347', TOMATO_L, 2.5))
            fl.append(P('M%d 0 Q%d -%d %d -%d Q%d -%d %d 0 Z' % (x + dx - 4, x + dx - 5, t // 4, x + dx, t // 2, x + dx + 5, t // 4, x + dx + 4), '#fff3b0'))
    K('stove_flame.svg', 'The burners lit: little orange flames licking up round both rings; pivot at the middle of the stove\'s top.', (-132, -48, 132, 4), fl)
    for name, win, desc in (('oven_dark.svg', '#5b4a5e', 'its window dark'), ('oven_lit.svg', '#ffcf7a', 'its window lit, a pie baking')):
        d = [R(-110, -60, 220, 120, 14, CREAM, SKY_L, WP), R(-84, -40, 168, 80, 12, win, SKY_L, WS),
             R(-70, -74, 140, 16, 8, STEEL, STEEL_L, WS)]
        if win != '#5b4a5e':
            d += [P('M-44 24 Q0 -16 44 24 Z', '#e8a25a', '#a8672a', WS), E(0, 26, 56, 8, '#c98c4c'),
                  E(-40, -20, 24, 10, '#fff3b0', extra='fill-opacity="0.7"')]
        else:
            d.append(hl('M-66 -24 L-40 -24', 6, 0.35))
        K(name, 'The oven door, %s; pivot at its centre.' % desc, (-114, -78, 114, 64), d)


def pantry_food():
    banana = [P('M-50 -10 Q0 40 52 -14 Q46 -2 40 4 Q0 30 -44 2 Z', SUN, SUN_L, WP), P('M-50 -10 L-58 -18', stroke='#8a5a3b', sw=6),
              hl('M-30 4 Q0 18 30 2', 4, 0.5)]
    K('banana.svg', 'A banana; pivot at its centre.', (-62, -24, 58, 26), banana)
    pear = [P('M0 -40 Q-18 -38 -18 -12 Q-40 4 -36 24 Q-30 46 0 46 Q30 46 36 24 Q40 4 18 -12 Q18 -38 0 -40 Z', '#b5e07a', '#6f9a3a', WP),
            P('M0 -40 L4 -54', stroke='#8a5a3b', sw=6), E(12, -52, 12, 6, MINT, MINT_L, 2.5), hl('M-20 6 Q-24 20 -16 30', 5, 0.5)]
    K('pear.svg', 'A pear with a leaf; pivot at its centre.', (-42, -60, 42, 50), pear)
    yog = [P('M-34 -30 L34 -30 L28 40 Q26 46 20 46 L-20 46 Q-26 46 -28 40 Z', '#ffffff', '#d0668c', WP), R(-38, -42, 76, 16, 6, '#ff9fbf', '#d0668c', WS),
           C(0, 10, 14, '#ff9fbf', '#d0668c', 2.5)]
    K('yoghurt.svg', 'A strawberry yoghurt pot; pivot at its centre.', (-42, -46, 42, 50), yog)


def sink():
    # the washing-up counter at the right end: a steel basin in its wooden top, left of its middle
    # (under the tap); pivot at its bottom centre
    w, h, bx = 480, 220, -30
    b = [R(-w / 2 + 10, -h + 24, w - 20, h - 24, 16, MINT, MINT_L, 5)]
    n = 3
    dw = (w - 40) / n
    for i in range(n):
        x = -w / 2 + 20 + i * dw
        b.append(R(x + 6, -h + 50, dw - 12, h - 66, 12, '#95dcc6', MINT_L, WS))
        b.append(R(x + dw / 2 - 20, -h + 70, 40, 12, 6, SUN, SUN_L, WS))
    b.append(R(-w / 2, -h, w, 34, 12, WOOD, WOOD_L, 5))
    b.append(R(bx - 80, -h + 2, 160, 22, 10, STEEL, STEEL_L, WS))
    b.append(E(bx, -h + 10, 66, 7, '#b9d6e6'))
    b.append(hl('M%d %d L%d %d' % (-w / 2 + 20, -h + 10, bx - 100, -h + 10), 5, 0.5))
    K('sink.svg', 'The washing-up counter: mint cupboards under a wooden top with a steel basin left of its middle; pivot at its bottom centre; the top is 2.2 above the floor.', (-w / 2 - 3, -h - 3, w / 2 + 3, 3), b)
    t = [P('M-10 0 L-10 -70 Q-10 -92 14 -92 L46 -92 Q58 -92 58 -80 L58 -64', stroke=STEEL_L, sw=18 + 2 * WS),
         P('M-10 0 L-10 -70 Q-10 -92 14 -92 L46 -92 Q58 -92 58 -80 L58 -64', stroke=STEEL, sw=18),
         R(-34, -8, 48, 12, 6, STEEL, STEEL_L, WS), C(-10, -104, 14, SKY, SKY_L, WP), hl('M-14 -20 L-14 -64', 4, 0.6)]
    K('tap.svg', 'The sink\'s steel tap with a sky handle, its spout to the right; pivot at its foot.', (-40, -122, 72, 8), t)
    K('drop_water.svg', 'A drop of water for the tap\'s stream; pivot at its centre.', (-10, -14, 10, 10),
      [P('M0 -12 Q8 0 6 4 Q0 10 -6 4 Q-8 0 0 -12 Z', '#8ecbe8')])
    soap = [R(-30, -90, 60, 90, 16, '#ff9fbf', '#d0668c', WP), R(-12, -112, 24, 24, 6, '#ffffff', '#d0668c', WS),
            P('M12 -104 L34 -104', stroke='#d0668c', sw=6), C(0, -46, 14, '#ffffff', '#d0668c', 2.5), hl('M-18 -76 L-18 -30', 5, 0.5)]
    K('soap.svg', 'A pink bottle of washing-up soap; pivot at its bottom centre.', (-34, -116, 40, 4), soap)
    K('bubble.svg', 'A soap bubble for the soap\'s burst; pivot at its centre.', (-16, -16, 16, 16),
      [C(0, 0, 13, '#eaf6fb', SKY, 2.5, extra='fill-opacity="0.6"'), C(-4, -5, 4, '#ffffff')])
    rack = [R(-70, -14, 140, 14, 6, STEEL, STEEL_L, WS)]
    for x in range(-60, 70, 20):
        rack.append(P('M%d -14 L%d -60' % (x, x), stroke=STEEL_L, sw=4))
    K('dish_rack.svg', 'The dish rack on the counter: a steel base with wire pegs; pivot at its bottom centre.', (-74, -64, 74, 2), rack)
    bowl = [P('M-50 -20 L50 -20 Q46 22 0 24 Q-46 22 -50 -20 Z', SKY, SKY_L, WP), E(0, -20, 50, 8, '#8ecbe8', SKY_L, WS),
            C(-20, 2, 6, '#ffffff'), C(0, 8, 6, '#ffffff'), C(20, 2, 6, '#ffffff')]
    K('bowl.svg', 'A sky bowl with white dots; pivot at its centre.', (-54, -30, 54, 28), bowl)
    mug = [R(-30, -34, 60, 68, 12, SUN, SUN_L, WP), P('M30 -16 Q54 -14 52 4 Q50 20 30 18', stroke=SUN_L, sw=8 + 2 * WS),
           P('M30 -16 Q54 -14 52 4 Q50 20 30 18', stroke=SUN, sw=8), C(0, 0, 12, '#ffffff', SUN_L, 2.5), hl('M-18 -24 L-18 18', 4, 0.5)]
    K('mug.svg', 'A sunflower mug with a white spot; pivot at its centre.', (-34, -38, 62, 38), mug)


def high_chair():
    # a tall wooden high chair for the littlest: pivot at its bottom centre; the seat 1.5 above the floor
    c = [P('M-56 0 L-40 -150 M56 0 L40 -150', stroke=WOOD_L, sw=14 + 2 * WS), P('M-56 0 L-40 -150 M56 0 L40 -150', stroke=WOOD_D, sw=14),
         P('M-48 -60 L48 -60', stroke=WOOD_L, sw=8),
         R(-50, -250, 100, 104, 22, WOOD, WOOD_L, WS), C(0, -206, 18, TOMATO, TOMATO_L, WS),
         R(-62, -160, 124, 20, 10, WOOD, WOOD_L, WS), E(0, -160, 48, 10, SUN, SUN_L, WS),
         R(-64, -196, 20, 50, 8, WOOD_D, WOOD_L, WS), R(44, -196, 20, 50, 8, WOOD_D, WOOD_L, WS)]
    K('high_chair.svg', 'A wooden high chair with a tomato heart and a sunflower cushion; pivot at its bottom centre; the seat is 1.5 above the floor.', (-66, -254, 66, 3), c)


def pots():
    pot = [R(-62, -26, 20, 14, 7, TOMATO, TOMATO_L, WS), R(42, -26, 20, 14, 7, TOMATO, TOMATO_L, WS),
           R(-48, -40, 96, 80, 18, TOMATO, TOMATO_L, WP), R(-54, -46, 108, 16, 8, '#ff9b85', TOMATO_L, WS),
           C(0, -54, 9, SUN, SUN_L, WS), R(-48, 6, 96, 8, 0, '#ff9b85'), hl('M-34 -26 L-34 20', 5, 0.5)]
    K('pot.svg', 'A tomato cooking pot with its lid and two handles; pivot at its centre.', (-66, -66, 66, 44), pot)
    pan = [P('M40 -4 L112 -12', stroke=WOOD_L, sw=14 + 2 * WS), P('M40 -4 L112 -12', stroke=WOOD, sw=14),
           E(0, 0, 56, 18, '#5b4a5e', PLUM, WP), E(0, -3, 44, 11, '#7a6a7e'),
           E(-6, -4, 16, 7, '#ffffff'), C(-6, -4, 6, SUN)]
    K('pan.svg', 'A frying pan with an egg in it and a wooden handle; pivot at the middle of the pan.', (-60, -24, 122, 22), pan)


def build():
    background(); fridge(); wall_cupboard(); table_and_chairs(); blind(); lamp(); clock(); trash()
    plate_and_tray(); teapot(); juice_boxes(); coins_and_box(); jar(); coffee_machine(); food_counter_bits(); particles()
    character_bar(); stove(); pots(); pantry_food(); sink(); high_chair()
    counter('counter.svg', 460, 'The food counter: mint cupboards under a wooden top; pivot at its bottom centre; the top is 2.2 above the floor.')
    counter('counter_sink.svg', 600, 'The sink counter: mint cupboards under a wooden top; pivot at its bottom centre; the top is 2.2 above the floor.')


if __name__ == '__main__':
    build()
