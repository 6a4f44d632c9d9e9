#!/usr/bin/env python3
# Writes the bedroom's sprites (assets/sprites/rooms/bedroom/) in the conventions of gen.py: 100 px
# per world unit, each picture drawn around its pivot inside one translate, outlines a darker shade
# of the fill, one highlight at most. Palette: lavender and mint walls, warm wood, coral, sunflower,
# sky (assets/ART.md, "The bedroom"). Run from anywhere: python3 tools/art/bedroom.py
import math
from gen import write, P, C, E, R, pth, hl, f, PLUM

WP = 4.0                      # things you pick up or tap: a little bolder
WS = 3.0                      # furniture
D = 'rooms/bedroom/'

LAV, LAVL, LAVD = '#ece3fb', '#dcd0f5', '#8f7cc4'
MINT, MINTL = '#7fd1b9', '#3f9c82'
WOOD, WOODL, WOODD = '#e9b77e', '#a8743f', '#d29c5e'
CORAL, CORALL = '#f2735a', '#c4523c'
PINK, PINKL = '#ff9fbf', '#d0668c'
SUN, SUNL = '#f9c74f', '#c8952a'
SKY, SKYL = '#5fb2dc', '#2f7fa3'
CREAM, CREAML = '#fffaf0', '#d8c9b4'
NAVY = '#3b3f7a'


def star_pts(cx, cy, r, inner=0.45, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return 'M' + ' L'.join('%s %s' % (f(x), f(y)) for x, y in pts) + ' Z'


def star(cx, cy, r, fill, line=None, sw=2.5):
    return P(star_pts(cx, cy, r), fill, line, sw)


def background():
    # 36 wide: the middle 26 as first drawn, with a wing at each end (a heart picture over the
    # bookshelf on the left, a star picture over the dolls' house on the right)
    hw = 1800
    b = [R(-hw, -500, 2 * hw, 780, 0, LAV)]
    # stars and dots on the wall, in a calm grid
    for row in range(4):
        for col in range(20):
            x, y = -1740 + col * 180 + (90 if row % 2 else 0), -440 + row * 150
            if (row + col) % 3 == 0:
                b.append(star(x, y, 14, LAVL))
            else:
                b.append(C(x, y, 8, '#d8f3e6'))
    # the window (its curtain is a prop in front of it), round-topped, x 3.2 in the world
    wx, wy = 320, -180
    b.append(P(pth(('M', wx - 130, wy + 130), ('L', wx - 130, wy - 40), ('Q', wx - 130, wy - 170, wx, wy - 170),
                   ('Q', wx + 130, wy - 170, wx + 130, wy - 40), ('L', wx + 130, wy + 130), 'Z'), '#bfe6f7', LAVD, 12))
    b.append(E(wx - 50, wy - 40, 52, 20, '#ffffff', extra='fill-opacity="0.9"'))
    b.append(E(wx - 20, wy - 56, 34, 22, '#ffffff', extra='fill-opacity="0.9"'))
    b.append(E(wx + 60, wy + 40, 40, 14, '#ffffff', extra='fill-opacity="0.8"'))
    b.append(C(wx + 70, wy - 90, 22, '#ffe58a'))
    b.append(P('M%s %s L%s %s M%s %s L%s %s' % (f(wx), f(wy - 170), f(wx), f(wy + 130), f(wx - 130), f(wy + 10), f(wx + 130), f(wy + 10)),
               stroke=LAVD, sw=10))
    b.append(R(wx - 150, wy + 124, 300, 20, 10, '#ffffff', LAVD, 4))
    # a moon picture over the bed, a rainbow over the chairs, a heart and a star in the wings
    for (x, y, kind) in ((-260, -320, 'moon'), (1120, -330, 'rainbow'), (-1620, -330, 'heart'), (1500, -300, 'star')):
        b.append(R(x - 90, y - 70, 180, 140, 16, '#f3e6cf', WOODL, 5))
        b.append(R(x - 72, y - 52, 144, 104, 8, '#2f3a74' if kind == 'moon' else '#eaf6fb'))
        if kind == 'moon':
            b.append(P('M%s %s A36 36 0 1 0 %s %s A28 28 0 1 1 %s %s Z' % (f(x - 6), f(y - 34), f(x - 6), f(y + 34), f(x - 6), f(y - 34)), '#ffe58a'))
            b += [C(x + 40, y - 26, 4, '#ffffff'), C(x + 48, y + 20, 3, '#ffffff'), C(x + 22, y + 4, 2.5, '#ffffff')]
        elif kind == 'heart':
            b.append(P('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
                f(x), f(y + 36), f(x - 50), f(y + 4), f(x - 36), f(y - 22), f(x - 18), f(y - 44), f(x), f(y - 16),
                f(x + 18), f(y - 44), f(x + 36), f(y - 22), f(x + 50), f(y + 4), f(x), f(y + 36)), PINK, PINKL, 3))
        elif kind == 'star':
            b.append(star(x, y, 40, SUN, SUNL, 3))
        else:
            for i, col in enumerate((CORAL, SUN, MINT, SKY)):
                r = 52 - i * 11
                b.append(P('M%s %s A%s %s 0 0 1 %s %s' % (f(x - r), f(y + 36), f(r), f(r), f(x + r), f(y + 36)), stroke=col, sw=10))
    # the picture rail and the mint wainscot below it
    b.append(R(-hw, 40, 2 * hw, 16, 0, '#b8a1e3'))
    b.append(R(-hw, 56, 2 * hw, 224, 0, '#cdeee3'))
    for i in range(17):
        x = -1770 + i * 220
        b.append(R(x, 84, 180, 160, 18, None, '#a5dcc9', 5))
    b.append(R(-hw, 262, 2 * hw, 20, 0, '#b8a1e3'))
    # the wooden floor and a round rug
    b.append(R(-hw, 280, 2 * hw, 220, 0, '#f1d3a8'))
    for y in (330, 390, 450):
        b.append(P('M-%d %s L%d %s' % (hw, y, hw, y), stroke='#dcb886', sw=3))
    for i in range(27):
        y0 = 280 + (i % 4) * 60
        x = -1790 + i * 137
        b.append(P('M%s %s L%s %s' % (x, y0, x, y0 + 50), stroke='#dcb886', sw=3))
    b.append(E(300, 400, 520, 62, '#c9b6ef', LAVD, 6))
    b.append(E(300, 400, 470, 44, None, '#ffffff', 4, extra='stroke-dasharray="18 14" stroke-opacity="0.7"'))
    write(D + 'background.svg', "The bedroom's wall and floor: lavender with mint dots and stars, a round-topped window (its curtain is a prop), a moon, a rainbow, a heart and a star picture, a mint wainscot, a wooden floor and a lavender rug. 36 x 10, pivot centre; the wall meets the floor at y -2.8.",
          (-hw, -500, hw, 500), b, pivot_meta=False)


def wardrobe():
    w = []
    w.append(R(-150, -12, 24, 14, 5, WOODD, WOODL, WS))
    w.append(R(126, -12, 24, 14, 5, WOODD, WOODL, WS))
    w.append(P(pth(('M', -160, -10), ('L', -160, -420), ('Q', -160, -440, -140, -440), ('L', -40, -440), ('Q', 0, -490, 40, -440),
                   ('L', 140, -440), ('Q', 160, -440, 160, -420), ('L', 160, -10), 'Z'), WOOD, WOODL, WS))
    w.append(star(0, -452, 18, SUN, SUNL))
    # the open inside: a dark niche with two shelves
    w.append(R(-128, -410, 256, 370, 14, '#b0836a', WOODL, WS))
    w.append(R(-128, -250, 256, 14, 4, WOODD, WOODL, WS))
    w.append(R(-128, -110, 256, 14, 4, WOODD, WOODL, WS))
    # the doors swung open at the sides, lavender panels with round knobs
    for s in (-1, 1):
        x0 = s * 160
        w.append(P(pth(('M', x0, -420), ('L', x0 + s * 34, -400), ('L', x0 + s * 34, -30), ('L', x0, -14), 'Z'), '#c9b6ef', LAVD, WS))
        w.append(C(x0 + s * 22, -220, 6, SUN, SUNL, 2))
    w.append(hl('M-146 -400 L-146 -60', 5, 0.35))
    write(D + 'wardrobe.svg', 'A wooden wardrobe standing open: a dark niche with two shelves, lavender doors swung to the sides, a sunflower star on its crown; pivot at its bottom centre. Its top shelf is 2.5 above the floor, the lower one 1.1.',
          (-198, -475, 198, 4), w)


def folded(name, fill, line, deco, comment, shirt=True):
    fo = [R(-54, -28, 108, 52, 12, fill, line, WP)]
    fo += deco
    fo.append(R(-54, -28, 108, 52, 12, None, line, WP))
    if shirt:
        fo.append(P('M-18 -28 Q0 -16 18 -28', fill, line, 3.5))
    else:
        fo += [P('M-44 -28 L-40 -42 L-28 -42 L-24 -28', fill, line, 3.5), P('M24 -28 L28 -42 L40 -42 L44 -28', fill, line, 3.5)]
    fo.append(hl('M-44 -20 L14 -20', 4, 0.45))
    write(D + name, comment, (-60, -48, 60, 32), fo, centre=True)


def clothes():
    folded('shirt_teal.svg', '#3fb8af', '#2a8079', [C(0, -2, 12, SUN, SUNL, 2.5)],
           'The teal t-shirt with a sun, folded: it dresses a boy in his "Shirt 1"; pivot at its centre.')
    folded('shirt_sun.svg', SUN, SUNL, [star(0, -2, 16, '#ffffff', SUNL, 2.2)],
           'The sunflower t-shirt with a white star, folded: his "Shirt 3"; pivot at its centre.')
    folded('dress_coral.svg', CORAL, CORALL, [P('M-30 -28 Q-15 -12 0 -22 Q15 -12 30 -28', '#ffffff', CORALL, 2.5),
                                             C(-26, 6, 5, '#ffffff'), C(0, 10, 5, '#ffffff'), C(26, 6, 5, '#ffffff'),
                                             P('M-50 18 L50 18', stroke='#ffd0c4', sw=4)],
           'The coral dress with a white collar and dots, folded: a girl\'s "Dress 1"; pivot at its centre.', shirt=False)


def bed():
    b = []
    for x in (-196, 176):
        b.append(R(x, -40, 20, 40, 6, WOODD, WOODL, WS))
    # headboard (left, where the pillow is) and footboard
    b.append(P(pth(('M', -210, -30), ('L', -210, -236), ('Q', -210, -262, -180, -262), ('Q', -150, -262, -150, -236), ('L', -150, -30), 'Z'), WOOD, WOODL, WS))
    b.append(C(-180, -210, 14, PINK, PINKL, WS))
    b.append(P(pth(('M', 150, -30), ('L', 150, -176), ('Q', 150, -196, 172, -196), ('Q', 196, -196, 196, -176), ('L', 196, -30), 'Z'), WOOD, WOODL, WS))
    # the frame, the mattress and the blanket
    b.append(R(-200, -72, 396, 44, 12, WOOD, WOODL, WS))
    b.append(R(-160, -118, 316, 52, 18, CREAM, CREAML, WS))
    b.append(P(pth(('M', -40, -124), ('L', 150, -124), ('Q', 162, -124, 162, -108), ('L', 162, -52), ('Q', 162, -40, 148, -40),
                   ('L', -40, -40), ('Q', -52, -40, -52, -54), ('L', -52, -110), ('Q', -52, -124, -40, -124), 'Z'), MINT, MINTL, WS))
    for x in (-10, 40, 90, 135):
        b.append(star(x, -82, 10, '#ffffff'))
    b.append(P('M-52 -104 L162 -104', stroke='#ffffff', sw=5, extra='stroke-opacity="0.6"'))
    # the pillow by the headboard
    b.append(P(pth(('M', -148, -118), ('Q', -154, -150, -128, -152), ('L', -72, -152), ('Q', -48, -150, -54, -118), ('Q', -100, -110, -148, -118), 'Z'),
               '#ffffff', '#c9b6ef', WS))
    b.append(hl('M-196 -240 L-196 -60', 4, 0.35))
    write(D + 'bed.svg', 'A wooden bed with a pink-knobbed headboard on the left, a cream mattress, a white pillow and a mint star blanket; pivot at its bottom centre. The mattress top is 1.2 above the floor.',
          (-214, -266, 200, 2), b)


def armchair():
    a = []
    a.append(R(-78, -22, 18, 22, 5, WOODD, WOODL, WS))
    a.append(R(60, -22, 18, 22, 5, WOODD, WOODL, WS))
    a.append(P(pth(('M', -72, -70), ('L', -72, -160), ('Q', -72, -196, -36, -196), ('L', 36, -196), ('Q', 72, -196, 72, -160), ('L', 72, -70), 'Z'),
               CORAL, CORALL, WS))
    a.append(R(-86, -70, 172, 50, 18, CORAL, CORALL, WS))
    a.append(R(-64, -98, 128, 34, 14, '#ffd0c4', CORALL, WS))
    for s in (-1, 1):
        a.append(R(s * 84 - 18, -124, 36, 104, 16, CORAL, CORALL, WS))
    a.append(C(0, -150, 8, '#ffd0c4'))
    a.append(hl('M-56 -176 Q-60 -130 -58 -110', 5, 0.4))
    write(D + 'armchair.svg', 'A round coral armchair with a pale cushion; pivot at its bottom centre. The cushion top is 0.98 above the floor.',
          (-106, -200, 106, 2), a)


def chair():
    c = []
    for x in (-52, 40):
        c.append(R(x, -72, 12, 72, 5, SKY, SKYL, WS))
    c.append(R(-56, -190, 14, 120, 6, SKY, SKYL, WS))
    c.append(R(42, -190, 14, 120, 6, SKY, SKYL, WS))
    c.append(R(-56, -186, 112, 26, 12, SKY, SKYL, WS))
    c.append(R(-56, -150, 112, 18, 9, SKY, SKYL, WS))
    c.append(R(-64, -88, 128, 20, 9, SUN, SUNL, WS))
    c.append(star(0, -173, 9, '#ffffff'))
    write(D + 'chair.svg', 'A small sky-blue chair with a sunflower seat and a star on its back; pivot at its bottom centre. The seat is 0.88 above the floor.',
          (-68, -194, 68, 2), c)


def nightstand():
    n = []
    n.append(R(-84, -20, 16, 20, 5, WOODD, WOODL, WS))
    n.append(R(68, -20, 16, 20, 5, WOODD, WOODL, WS))
    n.append(R(-88, -96, 176, 80, 12, '#c9b6ef', LAVD, WS))
    n.append(R(-96, -108, 192, 18, 8, WOOD, WOODL, WS))
    n.append(R(-70, -80, 140, 48, 10, '#ddd0f7', LAVD, WS))
    n.append(C(0, -56, 8, SUN, SUNL, 2.5))
    write(D + 'nightstand.svg', 'A lavender bedside table with a drawer and a wooden top; pivot at its bottom centre. Its top is 1.08 above the floor.',
          (-100, -112, 100, 2), n)


def vanity():
    v = []
    v.append(R(-134, -20, 16, 20, 5, WOODD, WOODL, WS))
    v.append(R(118, -20, 16, 20, 5, WOODD, WOODL, WS))
    v.append(R(-140, -100, 280, 84, 12, WOOD, WOODL, WS))
    v.append(R(-150, -112, 300, 18, 8, '#c9b6ef', LAVD, WS))
    for x in (-68, 68):
        v.append(R(x - 58, -86, 116, 56, 10, WOODD, WOODL, WS))
        v.append(C(x, -58, 7, PINK, PINKL, 2.5))
    write(D + 'dresser.svg', 'A low wooden dresser with two drawers and a lavender top where the glasses lie; pivot at its bottom centre. Its top is 1.12 above the floor.',
          (-154, -116, 154, 2), v)
    m = [E(0, 0, 96, 118, '#f3e6cf', WOODL, 6), E(0, 0, 80, 102, '#dff3fb', '#8fc3d8', 3),
         P('M-40 -50 Q-20 -80 10 -84', stroke='#ffffff', sw=8, extra='stroke-opacity="0.7"'),
         P('M-30 -20 Q-10 -44 14 -50', stroke='#ffffff', sw=5, extra='stroke-opacity="0.5"')]
    for a in range(0, 360, 45):
        x, y = 96 * math.cos(math.radians(a)), 118 * math.sin(math.radians(a))
        m.append(C(x, y, 9, PINK, PINKL, 2.5))
    write(D + 'mirror.svg', 'A round mirror in a cream frame dotted with pink; pivot at its centre.', (-110, -132, 110, 132), m, pivot_meta=False)


def lamp():
    l = [E(0, -8, 40, 10, LAVD, '#5f4f99', WP), R(-8, -70, 16, 64, 6, '#ffffff', '#b7a9d6', 3),
         P(pth(('M', -52, -70), ('Q', -56, -134, 0, -136), ('Q', 56, -134, 52, -70), 'Z'), SUN, SUNL, WP),
         P('M-52 -70 Q0 -60 52 -70', stroke=SUNL, sw=WP)]
    for (x, y, r) in ((-22, -102, 9), (16, -112, 7), (26, -86, 8), (-4, -86, 6)):
        l.append(star(x, y, r, '#ffffff'))
    l.append(hl('M-38 -84 Q-40 -116 -18 -126', 5, 0.4))
    write(D + 'lamp.svg', 'A sunflower night-light with white stars on its round shade; pivot at its base\'s bottom centre. Switched on it sends out little stars.',
          (-60, -142, 60, 4), l)
    write(D + 'star.svg', 'One of the night-light\'s little stars (a particle); pivot at its centre.',
          (-20, -20, 20, 20), [star(0, 0, 16, '#ffe58a', SUNL, 2.5)], pivot_meta=False)
    write(D + 'sparkle.svg', 'The toy camera\'s flash sparkle (a particle); pivot at its centre.',
          (-22, -22, 22, 22), [P('M0 -20 Q3 -3 20 0 Q3 3 0 20 Q-3 3 -20 0 Q-3 -3 0 -20 Z', '#ffffff', '#f9c74f', 2.5)], pivot_meta=False)


def book():
    b = [R(-56, -34, 112, 68, 10, SKY, SKYL, WP), R(-56, -34, 18, 68, 6, '#3f8fd0', SKYL, WP),
         R(-56, 22, 112, 12, 5, CREAM, CREAML, 3), star(14, -4, 16, SUN, SUNL, 2.5), hl('M-28 -24 L44 -24', 4, 0.45)]
    write(D + 'book.svg', 'A sky-blue storybook with a sunflower star, lying closed; pivot at its centre.', (-62, -40, 62, 40), b, centre=True)


def book_panel():
    # the pop-up's pictures are drawn for the UI at 1 px per design unit (1920 x 1080 screen)
    cov = [R(-300, -210, 600, 420, 28, SKY, SKYL, 8), R(-300, -210, 70, 420, 20, '#3f8fd0', SKYL, 8),
           star(40, -30, 110, SUN, SUNL, 6), C(-10, -60, 10, '#ffffff'), C(90, 20, 8, '#ffffff'),
           hl('M-210 -180 L250 -180', 10, 0.4)]
    write(D + 'book_cover.svg', 'The storybook\'s cover, big, for its pop-up; pivot at its centre.', (-310, -220, 310, 220), cov, pivot_meta=False)
    pg = [P(pth(('M', -480, -250), ('Q', -240, -290, 0, -250), ('L', 0, 260), ('Q', -240, 230, -480, 260), 'Z'), CREAM, CREAML, 8),
          P(pth(('M', 480, -250), ('Q', 240, -290, 0, -250), ('L', 0, 260), ('Q', 240, 230, 480, 260), 'Z'), CREAM, CREAML, 8),
          P('M0 -250 L0 260', stroke=CREAML, sw=6)]
    write(D + 'book_pages.svg', 'The storybook open: two cream pages; pivot at its centre.', (-490, -300, 490, 270), pg, pivot_meta=False)
    # the three stories' pictures (the right page shows the chosen one; the buttons show them small)
    moon = [R(-160, -130, 320, 260, 24, '#2f3a74', '#1f2752', 6),
            P('M-20 -70 A70 70 0 1 0 -20 70 A90 90 0 0 1 -20 -70 Z', '#ffe58a', SUNL, 4),
            star(80, -60, 20, '#ffffff'), star(100, 40, 14, '#ffffff'), star(30, 80, 10, '#ffffff')]
    write(D + 'story_moon.svg', 'A story picture: the moon and stars at night; pivot at its centre.', (-166, -136, 166, 136), moon, pivot_meta=False)
    sunp = [R(-160, -130, 320, 260, 24, '#bfe6f7', SKYL, 6), C(60, -40, 46, SUN, SUNL, 5),
            R(-160, 60, 320, 70, 20, '#8fd16a', '#4f9a3e', 5)]
    for (x, col) in ((-90, PINK), (-30, CORAL), (30, '#ffffff')):
        sunp += [P('M%s 70 L%s 30' % (x, x), stroke='#4f9a3e', sw=6), C(x, 26, 16, col, PINKL, 3), C(x, 26, 6, SUN)]
    write(D + 'story_sun.svg', 'A story picture: the sun over a meadow of flowers; pivot at its centre.', (-166, -136, 166, 136), sunp, pivot_meta=False)
    fish = [R(-160, -130, 320, 260, 24, '#9fdcf0', SKYL, 6),
            P('M-80 0 Q-20 -60 50 0 Q-20 60 -80 0 Z', CORAL, CORALL, 5), P('M40 0 L100 -40 L100 40 Z', CORAL, CORALL, 5),
            C(-40, -8, 8, PLUM), C(-40, -8, 3, '#ffffff')]
    for (x, y, r) in ((70, -80, 12), (100, -50, 8), (-110, -70, 10)):
        fish.append(C(x, y, r, '#ffffff', SKYL, 3, extra='fill-opacity="0.6"'))
    fish.append(P('M-160 100 Q-110 80 -60 100 Q-10 120 40 100 Q90 80 160 100', stroke='#3fb8af', sw=10))
    write(D + 'story_fish.svg', 'A story picture: a coral fish among bubbles; pivot at its centre.', (-166, -136, 166, 136), fish, pivot_meta=False)
    tick = [C(0, 0, 60, MINT, MINTL, 7), P('M-26 2 L-6 22 L28 -20', stroke='#ffffff', sw=14)]
    write(D + 'button_tick.svg', 'The round mint "done" button with a white tick, for the pop-ups; pivot at its centre.', (-68, -68, 68, 68), tick, pivot_meta=False)
    arrow = [C(0, 0, 60, SUN, SUNL, 7), P('M-22 -30 L22 0 L-22 30 Z', '#ffffff', '#ffffff', 8)]
    write(D + 'button_open.svg', 'The round sunflower button with a white arrow that opens the storybook; pivot at its centre.', (-68, -68, 68, 68), arrow, pivot_meta=False)
    dim = [R(0, 0, 64, 64, 0, '#3d2c47')]
    write(D + 'dim.svg', 'A plum square that dims the room behind a pop-up (drawn stretched, at part opacity).', (0, 0, 64, 64), dim, pivot_meta=False)
    card = [R(-420, -260, 840, 520, 40, CREAM, LAVD, 10), hl('M-360 -230 L360 -230', 10, 0.5)]
    write(D + 'card.svg', 'The photo chooser\'s cream card with a lavender edge; pivot at its centre.', (-430, -270, 430, 270), card, pivot_meta=False)


def photos():
    fr = [R(-78, -62, 156, 124, 14, WOOD, WOODL, WP), R(-64, -48, 128, 96, 6, '#ffffff', WOODL, 2.5)]
    write(D + 'frame.svg', 'The wooden photo frame on the wall; the photo in it is a child of its own; pivot at its centre.', (-84, -68, 84, 68), fr, pivot_meta=False)
    cat = [R(-60, -44, 120, 88, 4, '#ffe1ea'), E(0, 20, 34, 24, SUN, SUNL, 3),
           C(0, -8, 24, SUN, SUNL, 3), P('M-20 -22 L-16 -40 L-4 -28 Z M20 -22 L16 -40 L4 -28 Z', SUN, SUNL, 3),
           C(-8, -10, 3.5, PLUM), C(8, -10, 3.5, PLUM), P('M-4 0 Q0 4 4 0', stroke=PLUM, sw=2.5)]
    write(D + 'photo_cat.svg', 'A photo of a sunflower cat on pink; pivot at its centre.', (-60, -44, 60, 44), cat, pivot_meta=False)
    house = [R(-60, -44, 120, 88, 4, '#bfe6f7'), R(-60, 24, 120, 20, 0, '#8fd16a'),
             R(-28, -8, 56, 40, 3, CREAM, CREAML, 3), P('M-36 -8 L0 -36 L36 -8 Z', CORAL, CORALL, 3),
             R(-8, 10, 16, 22, 3, SKY, SKYL, 2.5), C(40, -26, 10, SUN)]
    write(D + 'photo_house.svg', 'A photo of a little house under the sun; pivot at its centre.', (-60, -44, 60, 44), house, pivot_meta=False)
    beach = [R(-60, -44, 120, 88, 4, '#bfe6f7'), R(-60, 4, 120, 20, 0, '#5fb2dc'), R(-60, 24, 120, 20, 0, '#f7dca0'),
             P('M-30 24 L-30 -20', stroke=WOODL, sw=4), P('M-58 -20 Q-30 -44 -2 -20 Z', CORAL, CORALL, 3), C(34, -22, 12, SUN)]
    write(D + 'photo_beach.svg', 'A photo of a beach with a coral sunshade; pivot at its centre.', (-60, -44, 60, 44), beach, pivot_meta=False)
    cam = [R(-62, -40, 124, 84, 18, CORAL, CORALL, WP), R(-40, -54, 36, 18, 6, CORAL, CORALL, WP),
           C(0, 4, 28, '#ffffff', CORALL, WP), C(0, 4, 18, NAVY), C(-6, -2, 6, '#ffffff', extra='fill-opacity="0.8"'),
           R(30, -30, 20, 12, 4, SUN, SUNL, 2.5), hl('M-48 -28 L-48 24', 4, 0.4)]
    write(D + 'camera.svg', 'A coral toy camera with a big lens; pivot at its centre.', (-68, -60, 68, 48), cam, centre=True)
    glint = [C(0, 0, 6, '#ffffff', extra='fill-opacity="0.9"')]
    write(D + 'lens_glint.svg', 'The glint on the toy camera\'s lens (what it is looking at); pivot at its centre.', (-7, -7, 7, 7), glint, pivot_meta=False)
    pol = [R(-56, -62, 112, 124, 6, '#ffffff', '#cfc3e6', 3), R(-46, -52, 92, 82, 3, '#ffe1ea'),
           C(0, -4, 22, '#c98b5b', '#8f5b36', 3), C(-18, -22, 8, '#c98b5b', '#8f5b36', 3), C(18, -22, 8, '#c98b5b', '#8f5b36', 3),
           C(-7, -8, 3, PLUM), C(7, -8, 3, PLUM), E(0, 4, 7, 5, '#e8c29a'), R(-10, -70, 20, 14, 3, SUN, SUNL, 2)]
    write(D + 'snapshot.svg', 'The toy camera\'s snapshot: a teddy on pink, pinned with sunflower tape; pivot at its centre.', (-62, -74, 62, 66), pol, centre=True)
    sh = [R(-130, -12, 260, 24, 8, WOOD, WOODL, WS), P('M-100 12 L-90 40 L-70 12 Z M100 12 L90 40 L70 12 Z', WOODD, WOODL, WS)]
    write(D + 'shelf.svg', 'A wooden wall shelf on two brackets; pivot at the centre of its board.', (-134, -16, 134, 44), sh)


def chest():
    def base(open_):
        c = []
        if open_:
            # the lid stands up behind the box
            c.append(P(pth(('M', -100, -106), ('L', -96, -240), ('Q', 0, -266, 96, -240), ('L', 100, -106), 'Z'), '#c9b6ef', LAVD, WP))
            c.append(star(0, -200, 22, SUN, SUNL))
            c.append(R(-96, -112, 192, 22, 8, '#6f5a8f', LAVD, 3))
        c.append(R(-108, -104, 216, 96, 16, '#b8a1e3', LAVD, WP))
        c.append(R(-96, -10, 20, 12, 4, WOODD, WOODL, 3))
        c.append(R(76, -10, 20, 12, 4, WOODD, WOODL, 3))
        for (x, col, line) in ((-60, CORAL, CORALL), (0, MINT, MINTL), (60, SKY, SKYL)):
            c.append(C(x, -56, 16, col, line, 3))
        if not open_:
            c.append(P(pth(('M', -114, -100), ('Q', -114, -140, -80, -142), ('L', 80, -142), ('Q', 114, -140, 114, -100), 'Z'), '#c9b6ef', LAVD, WP))
            c.append(star(0, -118, 14, SUN, SUNL))
            c.append(R(-14, -104, 28, 16, 6, SUN, SUNL, 3))
        c.append(hl('M-92 -90 L-92 -24', 4, 0.4))
        return c
    write(D + 'chest_closed.svg', 'The lavender toy chest, shut, with coral, mint and sky spots; pivot at its bottom centre.', (-120, -270, 120, 4), base(False))
    write(D + 'chest_open.svg', 'The toy chest open, its lid standing up behind; pivot at its bottom centre (same canvas as shut).', (-120, -270, 120, 4), base(True))


def toys():
    t = [C(-34, -96, 17, '#c98b5b', '#8f5b36', WP), C(34, -96, 17, '#c98b5b', '#8f5b36', WP),
         E(0, -34, 44, 34, '#c98b5b', '#8f5b36', WP), E(-32, -8, 18, 11, '#b37648', '#8f5b36', WP), E(32, -8, 18, 11, '#b37648', '#8f5b36', WP),
         E(0, -32, 22, 18, '#e8c29a'), C(0, -74, 36, '#c98b5b', '#8f5b36', WP), E(0, -62, 16, 11, '#e8c29a'), E(0, -66, 6, 4.5, '#4a2f1f'),
         C(-14, -80, 4.5, '#4a2f1f'), C(14, -80, 4.5, '#4a2f1f'), P('M-5 -56 Q0 -52 5 -56', stroke='#4a2f1f', sw=2.5),
         P('M-16 -42 L0 -34 L16 -42 L16 -30 L0 -36 L-16 -30 Z', PINK, PINKL, 2.5)]
    write(D + 'teddy.svg', 'A brown teddy bear with a pink bow, sitting; pivot at its bottom centre.', (-56, -118, 56, 4), t)
    b = [C(0, -46, 44, '#ffffff', SKYL, WP), P('M-44 -46 Q0 -20 44 -46 Q0 -72 -44 -46 Z', SKY), P('M-30 -78 Q0 -60 30 -78', stroke=CORAL, sw=10),
         P('M-30 -14 Q0 -32 30 -14', stroke=SUN, sw=10), C(0, -46, 44, None, SKYL, WP), hl('M-26 -70 Q-36 -56 -34 -40', 5, 0.5)]
    write(D + 'ball.svg', 'A striped beach ball; pivot at its bottom centre.', (-50, -94, 50, 4), b)
    bl = []
    for (x, y, col, line, s) in ((-24, 0, CORAL, CORALL, 'star'), (24, 0, SUN, SUNL, 'dot'), (0, -44, MINT, MINTL, 'dot')):
        bl.append(R(x - 22, y - 42, 44, 42, 8, col, line, WP))
        bl.append(star(x, y - 21, 10, '#ffffff') if s == 'star' else C(x, y - 21, 8, '#ffffff'))
    write(D + 'blocks.svg', 'Three toy blocks stacked, coral, sunflower and mint; pivot at their bottom centre.', (-50, -90, 50, 4), bl)
    d = [P(pth(('M', -44, -30), ('Q', -50, 0, -10, 0), ('L', 30, 0), ('Q', 52, -4, 46, -34), ('Q', 20, -26, -44, -30), 'Z'), SUN, SUNL, WP),
         C(-14, -58, 24, SUN, SUNL, WP), P('M-38 -58 Q-54 -52 -40 -46 Z', '#f29a3a', '#c46a1c', 3), C(-20, -62, 4, PLUM),
         P('M4 -18 Q20 -28 36 -16', stroke=SUNL, sw=3)]
    write(D + 'duck.svg', 'A yellow rubber duck; pivot at its bottom centre.', (-60, -86, 54, 4), d)
    bal = [P('M0 60 Q-6 72 0 80', stroke=CORALL, sw=3),
           P(pth(('M', 0, 56), ('Q', -52, 40, -50, -14), ('Q', -46, -64, 0, -64), ('Q', 46, -64, 50, -14), ('Q', 52, 40, 0, 56), 'Z'), CORAL, CORALL, WP),
           P('M-7 64 L0 54 L7 64 Z', CORAL, CORALL, 3), hl('M-28 -30 Q-26 -48 -10 -52', 7, 0.5)]
    write(D + 'balloon.svg', 'A coral balloon; pivot at its centre. Its knot, where the thread is tied, is 0.62 below the pivot.', (-56, -70, 56, 84), bal, pivot_meta=False)


def accessories():
    cr = [P(pth(('M', -44, 0), ('L', -50, -44), ('L', -24, -22), ('L', 0, -56), ('L', 24, -22), ('L', 50, -44), ('L', 44, 0), 'Z'), SUN, SUNL, WP),
          R(-46, -12, 92, 14, 5, SUN, SUNL, 3), C(-24, -5, 4, CORAL), C(0, -5, 4, SKY), C(24, -5, 4, MINT),
          C(0, -56, 6, PINK, PINKL, 2), hl('M-30 -20 L-36 -34', 4, 0.5)]
    write(D + 'crown.svg', 'A sunflower paper crown with three coloured gems; pivot at its bottom centre, where it sits on a head.', (-56, -66, 56, 6), cr)
    sg = []
    for s in (-1, 1):
        sg.append(P('M%s -4 L%s -10' % (f(s * 36), f(s * 50)), stroke='#245f92', sw=9))
        sg.append(P(star_pts(s * 21, 0, 19, 0.55), NAVY, SKY, 4))
        sg.append(P('M%s -6 L%s -10' % (f(s * 21 - 8), f(s * 21 - 2)), stroke='#ffffff', sw=3, extra='stroke-opacity="0.8"'))
    sg.append(P('M-6 -4 Q0 -10 6 -4', stroke=SKY, sw=5))
    write(D + 'sunglasses.svg', 'Star-shaped sunglasses, navy lenses in sky frames; pivot midway between the lenses.', (-56, -24, 56, 24), sg, pivot_meta=False)


def curtain():
    def rod():
        return [R(-170, -176, 340, 14, 7, WOOD, WOODL, WS), C(-172, -169, 12, PINK, PINKL, WS), C(172, -169, 12, PINK, PINKL, WS)]
    op = rod()
    for s in (-1, 1):
        x0 = s * 160
        op.append(P(pth(('M', x0, -164), ('L', x0 - s * 50, -164), ('Q', x0 - s * 30, -20, x0 - s * 44, 150), ('L', x0, 150), 'Z'), MINT, MINTL, WS))
        op.append(P('M%s -150 Q%s 0 %s 140' % (f(x0 - s * 26), f(x0 - s * 16), f(x0 - s * 24)), stroke=MINTL, sw=2.5))
        op.append(R(x0 - s * 28 - 14, -6, 28, 14, 7, PINK, PINKL, 2.5))
    write(D + 'curtain_open.svg', 'The mint curtain tied back at the sides of the window; pivot at its centre, over the window.', (-186, -184, 186, 156), op, pivot_meta=False)
    cl = rod()
    for s in (-1, 1):
        cl.append(P(pth(('M', s * 160, -164), ('L', 0, -164), ('Q', s * 6, 0, 0, 150), ('L', s * 160, 150), 'Z'), MINT, MINTL, WS))
        for k in (50, 100):
            cl.append(P('M%s -150 Q%s 0 %s 140' % (f(s * k), f(s * (k + 8)), f(s * k)), stroke=MINTL, sw=2.5))
        for (x, y) in ((70, -90), (110, 20), (40, 80)):
            cl.append(star(s * x, y, 10, '#ffffff'))
    write(D + 'curtain_closed.svg', 'The mint curtain drawn shut across the window, with white stars; pivot at its centre.', (-186, -184, 186, 156), cl, pivot_meta=False)


def more_toys():
    cl = [C(0, 0, 62, CREAM, SKYL, 6), C(0, 0, 50, '#ffffff')]
    for k in range(12):
        a = math.radians(k * 30)
        r0 = 42 if k % 3 else 36
        cl.append(P('M%s %s L%s %s' % (f(r0 * math.sin(a)), f(-r0 * math.cos(a)), f(46 * math.sin(a)), f(-46 * math.cos(a))),
                    stroke=LAVD, sw=4 if k % 3 == 0 else 2.5))
    for s_ in (-1, 1):
        cl.append(C(s_ * 40, -58, 14, SUN, SUNL, 3))
    cl.append(C(0, 0, 62, None, SKYL, 6))
    write(D + 'clock.svg', 'A round sky-rimmed wall clock with two sunflower bells; its hands are children of their own; pivot at its centre.',
          (-70, -76, 70, 70), cl, pivot_meta=False)
    write(D + 'clock_hour.svg', "The clock's short coral hour hand; pivot at the joint, the clock's centre.",
          (-8, -30, 8, 8), [P('M0 4 L0 -24', stroke=CORALL, sw=10), P('M0 4 L0 -24', stroke=CORAL, sw=6), C(0, 0, 7, CORAL, CORALL, 2.5)])
    write(D + 'clock_minute.svg', "The clock's long plum minute hand; pivot at the joint, the clock's centre.",
          (-6, -42, 6, 6), [P('M0 2 L0 -38', stroke=PLUM, sw=5), C(0, 0, 5, PLUM)])
    sl = []
    for x in (-30, 30):
        sl += [E(x, -14, 26, 14, PINK, PINKL, WP), E(x + 6, -18, 12, 7, '#ffd3e2'),
               E(x - 14, -30, 6, 14, PINK, PINKL, 3, extra='transform="rotate(-20 %s -30)"' % f(x - 14)),
               E(x - 4, -32, 6, 14, PINK, PINKL, 3, extra='transform="rotate(10 %s -32)"' % f(x - 4)),
               C(x - 12, -18, 2.5, PLUM), C(x - 20, -10, 3, '#ffffff')]
    write(D + 'slippers.svg', 'A pair of pink bunny slippers; pivot at their bottom centre.', (-60, -48, 60, 4), sl)
    car = [P(pth(('M', -52, -18), ('Q', -54, -40, -30, -42), ('L', -18, -62), ('Q', -12, -68, 0, -68), ('L', 16, -68), ('Q', 28, -68, 34, -56),
                 ('L', 42, -42), ('Q', 56, -40, 54, -18), 'Z'), SKY, SKYL, WP),
           P('M-12 -44 L-2 -60 L12 -60 L22 -44 Z', '#dff3fb', SKYL, 3),
           C(-28, -14, 14, NAVY, PLUM, 3), C(-28, -14, 5, '#ffffff'), C(30, -14, 14, NAVY, PLUM, 3), C(30, -14, 5, '#ffffff'),
           hl('M-40 -34 L-22 -34', 4, 0.5)]
    write(D + 'toy_car.svg', 'A sky-blue toy car; pivot at its wheels\' bottom centre.', (-60, -74, 60, 4), car)
    rk = [P(pth(('M', 0, -118), ('Q', 30, -90, 26, -30), ('L', -26, -30), ('Q', -30, -90, 0, -118), 'Z'), '#ffffff', LAVD, WP),
          P('M-26 -56 L-44 -20 L-22 -30 Z M26 -56 L44 -20 L22 -30 Z', CORAL, CORALL, 3.5),
          C(0, -74, 11, SKY, SKYL, 3.5), P('M-14 -30 L0 -8 L14 -30 Z', SUN, SUNL, 3),
          P(pth(('M', -20, -104), ('Q', 0, -126, 20, -104), 'Z'), CORAL, CORALL, 3)]
    write(D + 'rocket.svg', 'A white toy rocket with coral fins and a sky window, standing on its sunflower flame; pivot at its bottom centre.',
          (-50, -126, 50, 2), rk)


def wings():
    # the left end: the bookshelf and its books; the rocking horse by the bed
    w, h = 200, 350
    bs = [R(-w / 2, -h, w, h, 14, WOOD, WOODL, WS), R(-w / 2 + 14, -h + 14, w - 28, h - 40, 8, WOODD, WOODL, 2.5)]
    for y in (-220, -100):
        bs.append(R(-w / 2 + 8, y, w - 16, 14, 5, WOOD, WOODL, WS))
    bs += [R(-w / 2 + 8, -26, w - 16, 26, 6, WOOD, WOODL, WS), star(0, -h + 2, 16, SUN, SUNL)]
    write(D + 'bookshelf.svg', 'A wooden bookshelf with two shelves and a star on top; pivot at its bottom centre; the shelves 1.3 and 2.5 above the floor.', (-w / 2 - 3, -h - 18, w / 2 + 3, 3), bs)
    for name, col, line, mark in (('book_red.svg', CORAL, CORALL, 'heart'), ('book_green.svg', MINT, MINTL, 'star'), ('book_blue.svg', SKY, SKYL, 'moon')):
        b = [R(-24, -90, 48, 90, 8, col, line, WP), R(-24, -78, 48, 8, 0, '#ffffff', extra='fill-opacity="0.7"'),
             R(-24, -22, 48, 8, 0, '#ffffff', extra='fill-opacity="0.7"')]
        if mark == 'heart':
            b.append(C(-6, -48, 7, '#ffffff')); b.append(C(6, -48, 7, '#ffffff')); b.append(P('M-12 -45 L0 -32 L12 -45 Z', '#ffffff'))
        elif mark == 'star':
            b.append(star(0, -46, 12, '#ffffff'))
        else:
            b.append(C(0, -46, 11, '#ffe58a'))
        write(D + name, 'A picture book standing up, its spine to us; pivot at its bottom centre.', (-28, -94, 28, 4), b)
    # the rocking horse: its rockers, body and head in one picture that the ride tilts about its
    # bottom centre; a rider sits on its saddle, 1.25 above the floor
    rh = [P('M-110 -10 Q0 20 110 -10', stroke=WOODL, sw=16 + 2 * WS), P('M-110 -10 Q0 20 110 -10', stroke=CORAL, sw=16),
          P('M-60 -4 L-50 -70 M60 -4 L50 -70', stroke=WOODL, sw=12 + 2 * WS), P('M-60 -4 L-50 -70 M60 -4 L50 -70', stroke=WOOD, sw=12),
          E(0, -96, 78, 36, '#fffaf0', WOODL, WP),
          P(pth(('M', 44, -112), ('L', 70, -176), ('Q', 80, -200, 104, -190), ('L', 120, -170), ('Q', 126, -156, 112, -150), ('L', 84, -146), ('L', 70, -100), 'Z'), '#fffaf0', WOODL, WP),
          P('M68 -182 Q50 -170 46 -124 Q40 -150 58 -182 Z', SUN, SUNL, 3), P('M-76 -104 Q-104 -92 -96 -60 Q-84 -86 -74 -90 Z', SUN, SUNL, 3),
          C(96, -176, 4.5, PLUM), R(-30, -132, 60, 18, 8, CORAL, CORALL, 3), C(-20, -92, 8, SKY), C(12, -84, 8, PINK), C(30, -100, 6, MINT),
          hl('M-50 -110 Q-30 -124 -6 -126', 5, 0.5)]
    write(D + 'rocking_horse.svg', 'A cream rocking horse with a sunflower mane, a coral saddle and coral rockers; pivot at the bottom centre of its rockers.', (-126, -204, 128, 12), rh)
    write(D + 'horse_shadow.svg', 'The rocking horse\'s soft floor shadow; pivot at its centre.', (-110, -14, 110, 14), [E(0, 0, 104, 10, '#d9c6f2', extra='fill-opacity="0.7"')])
    # the right end: the dolls' house that opens, its dolls, the music box on its stool
    def house(open_):
        hsv = [R(-130, -200, 260, 200, 10, PINK, PINKL, WS),
               P('M-150 -196 L0 -300 L150 -196 Z', CORAL, CORALL, WS), C(0, -240, 18, '#ffffff', CORALL, 3)]
        if open_:
            hsv += [R(-116, -186, 232, 84, 6, '#fff1e0', PINKL, 2.5), R(-116, -94, 232, 80, 6, '#fff1e0', PINKL, 2.5),
                    R(-100, -112, 60, 12, 4, SKY, SKYL, 2.5), R(30, -30, 70, 16, 4, MINT, MINTL, 2.5), R(36, -46, 20, 18, 4, MINT, MINTL, 2.5),
                    # the front swung open to the right
                    P(pth(('M', 130, -196), ('L', 176, -180), ('L', 176, -12), ('L', 130, 0), 'Z'), PINK, PINKL, WS)]
        else:
            for (x, y) in ((-70, -150), (70, -150), (70, -60)):
                hsv += [R(x - 30, y - 30, 60, 56, 8, '#bfe6f7', PINKL, 3), P('M%s %s L%s %s M%s %s L%s %s' % (f(x), f(y - 30), f(x), f(y + 26), f(x - 30), f(y - 2), f(x + 30), f(y - 2)), stroke=PINKL, sw=3)]
            hsv += [R(-96, -94, 52, 94, 10, SUN, SUNL, 3), C(-56, -46, 5, SUNL)]
        hsv.append(R(-140, -8, 280, 12, 5, WOOD, WOODL, WS))
        return hsv
    write(D + 'dollhouse_closed.svg', "The pink dolls' house, shut: windows and a sunflower door under a coral roof; pivot at its bottom centre.", (-154, -304, 180, 6), house(False))
    write(D + 'dollhouse_open.svg', "The dolls' house open, its front swung to the right: two cream rooms with a sky bed and a mint table; pivot at its bottom centre (same canvas as shut).", (-154, -304, 180, 6), house(True))
    for name, dress, line, hair in (('doll_girl.svg', SKY, SKYL, '#c8643b'), ('doll_boy.svg', SUN, SUNL, '#3a2a2e')):
        d = [P('M-16 -30 L16 -30 L24 0 L-24 0 Z', dress, line, WP), C(0, -46, 16, '#ffd7b5', '#d19a72', 3),
             P('M-16 -50 Q0 -70 16 -50 Q10 -60 0 -60 Q-10 -60 -16 -50 Z', hair, hair, 3), C(-5, -46, 2.5, PLUM), C(5, -46, 2.5, PLUM),
             P('M-4 -39 Q0 -36 4 -39', stroke=PLUM, sw=2)]
        write(D + name, 'A little wooden doll for the dolls\' house; pivot at its bottom centre.', (-28, -66, 28, 4), d)
    st = [R(-70, -80, 140, 20, 10, WOOD, WOODL, WS), R(-54, -62, 18, 62, 6, WOODD, WOODL, WS), R(36, -62, 18, 62, 6, WOODD, WOODL, WS)]
    write(D + 'stool.svg', 'A little wooden stool; pivot at its bottom centre; its top 0.8 above the floor.', (-73, -83, 73, 3), st)
    mb = [R(-50, -56, 100, 56, 10, '#b8a1e3', LAVD, WP), R(-50, -56, 100, 14, 6, '#c9b6ef', LAVD, 3), C(0, -28, 10, SUN, SUNL, 3),
          P('M50 -30 L66 -30 M66 -40 L66 -20', stroke=SUNL, sw=5)]
    write(D + 'music_box.svg', 'A lavender music box with a sunflower key at its side; pivot at its bottom centre.', (-54, -60, 70, 4), mb)
    dn = [E(0, -60, 30, 8, SUN, SUNL, 3), P('M-3 -76 L-6 -62 M3 -76 L6 -62', stroke='#d19a72', sw=3),
          P('M-16 -96 L16 -96 L24 -76 L-24 -76 Z', PINK, PINKL, 3), P('M-10 -94 L-26 -112 M10 -94 L26 -112', stroke='#d19a72', sw=3),
          C(0, -106, 9, '#ffd7b5', '#d19a72', 2.5), P('M-8 -112 Q0 -120 8 -112', stroke='#8c3f22', sw=4)]
    write(D + 'music_box_open.svg', 'The music box playing: its little dancer up on top; pivot at the box\'s bottom centre.', (-34, -124, 34, -48), dn)
    write(D + 'note.svg', 'A music note for the music box; pivot at its centre.', (-14, -20, 14, 20),
          [P('M4 -16 L4 8', stroke=PLUM, sw=3.5), C(-2, 10, 7, PLUM), P('M4 -16 Q12 -10 12 -2', stroke=PLUM, sw=3)])


def build():
    background()
    wardrobe()
    clothes()
    bed()
    armchair()
    chair()
    nightstand()
    vanity()
    lamp()
    book()
    book_panel()
    photos()
    chest()
    toys()
    more_toys()
    accessories()
    curtain()
    wings()


if __name__ == '__main__':
    build()
