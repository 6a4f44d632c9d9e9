# The props: food, drinks, clothes, glasses, a hat and a skateboard.
from gen import write, P, C, E, R, pth, capsule, hl, f, PLUM, W
from scene import obj, sr

WP = 4.0  # props are drawn a little bolder than the characters' parts


def cup():
    # a mug seen a little from above: the rim an ellipse, the inside dark until the drink fills it
    body = []
    body.append(P('M40 -74 Q70 -76 70 -50 Q70 -24 40 -26', stroke='#2f7fa3', sw=14 + 2 * WP))
    body.append(P('M40 -74 Q70 -76 70 -50 Q70 -24 40 -26', stroke='#5fb2dc', sw=14))
    body.append(P(pth(('M', -46, -88), ('L', -40, -12), ('Q', -38, 0, -26, 0), ('L', 26, 0), ('Q', 38, 0, 40, -12), ('L', 46, -88), 'Z'),
                  '#5fb2dc', '#2f7fa3', WP))
    body.append(E(0, -88, 46, 12, '#2a6f92', '#2f7fa3', WP))
    body.append(P('M-32 -70 L-28 -18', stroke='#ffffff', sw=7, extra='stroke-opacity="0.5"'))
    body.append(C(8, -44, 9, '#ffffff', extra='fill-opacity="0.9"'))
    body.append(C(-4, -50, 5, '#ffffff', extra='fill-opacity="0.9"'))
    body.append(C(18, -52, 5, '#ffffff', extra='fill-opacity="0.9"'))
    write('props/cup/cup.svg', 'A sky-blue mug with a white flower; pivot at the bottom centre, where it stands. Its drink (drink.svg, its first child) sits in the rim.',
          (-52, -106, 90, 6), body)
    # the drink's surface inside the rim; pivot at its bottom, so a shrink in height empties it downwards
    d = [E(0, -10, 40, 9.5, '#f08a4b'), P('M-40 -10 Q0 -2 40 -10 Q40 0 0 0 Q-40 0 -40 -10 Z', '#f08a4b'),
         E(-12, -12, 14, 3.5, '#ffffff', extra='fill-opacity="0.45"')]
    write('props/cup/drink.svg', 'The cup\'s cocoa-orange drink, the surface inside its rim; pivot at its bottom centre (0.09 below the rim\'s middle).',
          (-42, -22, 42, 1), d)


def ice_cream():
    # the cone, "ice cream (1)": a waffle cone with its tip at the pivot
    body = [P(pth(('M', -38, -96), ('L', 38, -96), ('L', 6, -4), ('Q', 0, 6, -6, -4), 'Z'), '#f0b562', '#b97d2e', WP)]
    # the waffle's criss-cross, from edge to edge of the cone
    Lp = lambda t: (-38 + 32 * t, -96 + 92 * t)
    Rp = lambda t: (38 - 32 * t, -96 + 92 * t)
    for t0 in (0.0, 0.18, 0.36, 0.54):
        t1 = t0 + 0.34
        for A, B in ((Lp, Rp), (Rp, Lp)):
            (ax, ay), (bx, by) = A(t0), B(t1)
            body.append(P('M%s %s L%s %s' % (f(ax), f(ay), f(bx), f(by)), stroke='#b97d2e', sw=2.5))
    body.append(P(pth(('M', -42, -98), ('Q', 0, -88, 42, -98), ('L', 40, -86), ('Q', 0, -76, -40, -86), 'Z'), '#f7cb85', '#b97d2e', 3))
    write('props/ice_cream/cone.svg', 'The waffle cone (the part named "ice cream (1)"); pivot at its tip. The first scoop sits on its rim, 0.9 above the tip.',
          (-48, -106, 48, 8), body)

    def scoop(fill, line, light, deco):
        s = [P(pth(('M', -40, -6), ('Q', -44, -70, 0, -72), ('Q', 44, -70, 40, -6),
                   ('Q', 32, 4, 22, -4), ('Q', 12, 6, 0, -2), ('Q', -12, 6, -22, -4), ('Q', -32, 4, -40, -6), 'Z'), fill, line, WP)]
        s.append(E(-14, -48, 12, 8, light, extra='fill-opacity="0.8" transform="rotate(-30 -14 -48)"'))
        return s + deco
    sprinkles = [P('M%s %s l%s %s' % (f(x), f(y), f(dx), f(dy)), stroke=col, sw=4)
                 for (x, y, dx, dy, col) in ((-18, -28, 6, -3, '#5fb2dc'), (10, -52, 5, 4, '#f9c74f'), (20, -26, -5, -4, '#7fd1b9'), (-4, -16, 6, 2, '#ffffff'))]
    write('props/ice_cream/scoop_1.svg', 'A strawberry scoop with sprinkles; pivot at its bottom centre (drawn 0.8 wide, the width eating leaves it).',
          (-44, -76, 44, 6), scoop('#ff9fbf', '#d0668c', '#ffd3e2', sprinkles))
    chips = [E(x, y, 4, 2.6, '#6b4a3a') for (x, y) in ((-16, -30), (12, -48), (22, -22), (-2, -14), (2, -36))]
    write('props/ice_cream/scoop_2.svg', 'A mint scoop with chocolate chips; pivot at its bottom centre, 0.8 wide.',
          (-44, -76, 44, 6), scoop('#9fe0c6', '#4fa585', '#d6f5e8', chips))


def glass():
    # a tumbler: its back wall and rim (the glass's own picture), the fills, the front with its shine
    top, bot, hw_t, hw_b = -128, 0, 44, 36
    back = [P(pth(('M', -hw_t, top), ('L', -hw_b, bot - 8), ('Q', -hw_b + 2, bot, -hw_b + 10, bot), ('L', hw_b - 10, bot), ('Q', hw_b - 2, bot, hw_b, bot - 8), ('L', hw_t, top), 'Z'),
              '#e8f6fb', extra='fill-opacity="0.55"'),
            E(0, top, hw_t, 10, '#d5eef7', '#8fc3d8', 3.5)]
    write('props/glass/glass.svg', 'The glass\'s back wall and rim, seen through; pivot at the bottom centre. The fills and the front (front.svg) are its children, all with the same pivot.',
          (-50, -142, 50, 4), back)

    def fill(level, name, desc):
        # the juice from the bottom up to `level` (0..1 of the inside's height): white, so a tint colours it
        h = (top + 14 - (bot - 6)) * level
        y = bot - 6 + h
        hw_at = hw_b - 3 + (hw_t - hw_b) * (-(y - bot)) / (-top)
        b = [P(pth(('M', -hw_at, y), ('L', -hw_b + 3, bot - 10), ('Q', -hw_b + 4, bot - 5, -hw_b + 11, bot - 5), ('L', hw_b - 11, bot - 5),
                   ('Q', hw_b - 4, bot - 5, hw_b - 3, bot - 10), ('L', hw_at, y), 'Z'), '#ffffff'),
             E(0, y, hw_at, 7, '#f2eee6'),
             P('M%s %s Q0 %s %s %s' % (f(-hw_at + 6), f(y - 1), f(y + 5), f(hw_at - 6), f(y - 1)), stroke='#ffffff', sw=2.5, extra='stroke-opacity="0.9"')]
        write('props/glass/%s.svg' % name, desc, (-50, -142, 50, 4), b)
    fill(0.92, 'fill_full', 'The glass filled to the brim: white milk, tinted by the renderer\'s colour for juice; pivot at the glass\'s bottom centre.')
    fill(0.5, 'fill_half', 'The glass half full (white, tinted for juice); pivot at the glass\'s bottom centre.')
    e = [P(pth(('M', -hw_b + 4, bot - 12), ('Q', -hw_b + 5, bot - 5, -hw_b + 12, bot - 5), ('L', hw_b - 12, bot - 5), ('Q', hw_b - 5, bot - 5, hw_b - 4, bot - 12), ('Q', 0, bot - 16, -hw_b + 4, bot - 12), 'Z'), '#ffffff', extra='fill-opacity="0.9"'),
         C(-18, -40, 4, '#ffffff', extra='fill-opacity="0.8"'), C(14, -62, 3, '#ffffff', extra='fill-opacity="0.8"')]
    write('props/glass/fill_empty.svg', 'The glass drunk up: a last drop at the bottom and two on the wall (white, tinted like the fills); pivot at the glass\'s bottom centre.',
          (-50, -142, 50, 4), e)
    front = [P(pth(('M', -hw_t, top), ('L', -hw_b, bot - 8), ('Q', -hw_b + 2, bot, -hw_b + 10, bot), ('L', hw_b - 10, bot), ('Q', hw_b - 2, bot, hw_b, bot - 8), ('L', hw_t, top)),
               None, '#8fc3d8', WP),
             P('M%s %s Q0 %s %s %s' % (f(-hw_t), f(top), f(top + 10), f(hw_t), f(top)), stroke='#8fc3d8', sw=WP),
             P('M-28 -112 L-23 -24', stroke='#ffffff', sw=8, extra='stroke-opacity="0.7"'),
             P('M-12 -112 L-10 -90', stroke='#ffffff', sw=5, extra='stroke-opacity="0.6"'),
             E(0, bot - 4, hw_b - 6, 3, '#8fc3d8', extra='fill-opacity="0.5"')]
    write('props/glass/front.svg', 'The glass\'s front: outline, rim and shine, drawn over the fills (the part named "Front"); pivot at the bottom centre.',
          (-50, -142, 50, 4), front)
    straw = [P('M8 -100 L22 -176 L44 -180', stroke='#c4523c', sw=10 + 2 * 3), P('M8 -100 L22 -176 L44 -180', stroke='#ffffff', sw=10)]
    for (x, y) in ((12, -124), (17, -150), (26, -176)):
        straw.append(C(x, y, 5, '#f2735a'))
    write('props/glass/content.svg', 'The glass\'s content, its first child: a striped straw standing in the drink; pivot at the glass\'s bottom centre.',
          (-50, -192, 56, 4), straw)


def foods():
    # a wedge: cream flesh, the red skin along its round back, two pips by the core's dip
    a = [P(pth(('M', -52, -14), ('Q', -46, -70, 0, -72), ('Q', 46, -70, 52, -14), ('Q', 54, -4, 44, -4), ('L', -44, -4), ('Q', -54, -4, -52, -14), 'Z'),
           '#e8504a', '#a9322e', WP),
         P(pth(('M', -40, -14), ('Q', -36, -58, 0, -60), ('Q', 36, -58, 40, -14), ('Q', 20, -10, 8, -20), ('Q', 0, -26, -8, -20), ('Q', -20, -10, -40, -14), 'Z'),
           '#fff3d6', '#f0d9a8', 2.5),
         E(-9, -32, 3.5, 6, '#6b4a3a', extra='transform="rotate(-20 -9 -32)"'), E(9, -32, 3.5, 6, '#6b4a3a', extra='transform="rotate(20 9 -32)"'),
         P('M-42 -30 Q-36 -60 -12 -66', stroke='#f48b84', sw=4)]
    write('props/apple_slice/apple_slice.svg', 'A slice of red apple with two pips; pivot at its centre, where a hand or a mouth holds it.',
          (-60, -80, 60, 4), a, scale=0.8, centre=True)
    ck = [C(0, 0, 46, '#e8a25a', '#a8672a', WP), C(0, 0, 36, '#f0b672')]
    for (x, y, r) in ((-18, -14, 7), (12, -22, 6), (20, 6, 7), (-8, 16, 6), (-24, 8, 5), (4, -2, 5)):
        ck.append(C(x, y, r, '#6b4a3a'))
    ck.append(P('M-30 -22 Q-22 -34 -8 -38', stroke='#ffffff', sw=4, extra='stroke-opacity="0.45"'))
    write('props/cookie/cookie.svg', 'A round chocolate-chip cookie; pivot at its centre.', (-52, -52, 52, 52), ck, scale=0.8, centre=True)
    sw = [P(pth(('M', -50, 10), ('L', 0, -44), ('L', 50, 10), 'Z'), '#f5d9a0', '#b9863e', WP)]
    sw = [P(pth(('M', -48, 22), ('Q', -52, 10, -42, 8), ('L', 42, 8), ('Q', 52, 10, 48, 22), ('Q', 0, 30, -48, 22), 'Z'), '#f0c987', '#b9863e', WP),
          P(pth(('M', -50, 8), ('Q', -30, -2, -10, 8), ('Q', 10, -2, 30, 8), ('Q', 44, 0, 52, 8), ('L', 50, 14), ('L', -50, 14), 'Z'), '#8fd16a', '#4f9a3e', 3),
          R(-46, -4, 92, 10, 5, '#f4736a', '#b5413a', 3),
          R(-48, -14, 96, 10, 5, '#ffd166', '#c99a2e', 3),
          P(pth(('M', -46, -12), ('Q', -54, -36, -30, -40), ('Q', 0, -52, 30, -40), ('Q', 54, -36, 46, -12), ('Q', 0, -6, -46, -12), 'Z'), '#f5d9a0', '#b9863e', WP),
          P('M-30 -30 Q-10 -40 14 -38', stroke='#ffffff', sw=4, extra='stroke-opacity="0.5"')]
    write('props/sandwich/sandwich.svg', 'A sandwich of cheese, tomato and lettuce; pivot at its centre.', (-58, -52, 58, 34), sw, scale=0.8, centre=True)


def clothes():
    # the girl's sunflower pinafore with white dots (her "Dress 2") and the boy's tomato striped t-shirt ("Shirt 2")
    yel, yell = '#f9c74f', '#c8952a'
    dots = [C(x, y, 5, '#ffffff') for (x, y) in ((-20, -70), (14, -84), (0, -50), (-30, -20), (24, -30), (-8, -8), (36, -4), (-44, 2), (10, 6))]
    un = []
    for s in (-1, 1):
        un += [P('M%s -104 L%s -124' % (f(s * 20), f(s * 24)), stroke=yell, sw=12 + 2 * WP), P('M%s -104 L%s -124' % (f(s * 20), f(s * 24)), stroke=yel, sw=12)]
    un.append(P(pth(('M', -32, -108), ('Q', 0, -100, 32, -108), ('L', 36, -56), ('Q', 54, -16, 60, 12), ('Q', 62, 22, 48, 22), ('Q', 0, 30, -48, 22), ('Q', -62, 22, -60, 12), ('Q', -54, -16, -36, -56), 'Z'),
                yel, yell, WP))
    un += dots
    un.append(P('M-56 12 Q0 22 56 12', stroke='#ffffff', sw=4.5))
    un.append(P('M-36 -56 Q0 -50 36 -56', stroke=yell, sw=3))
    un.append(hl('M-26 -96 Q-34 -60 -48 4', 5, 0.45))
    write('props/dress/unfolded.svg', 'The sunflower pinafore with white dots hung up (it dresses a girl in her "Dress 2"); pivot at its centre.',
          (-68, -136, 68, 32), un, centre=True)
    fo = [R(-56, -30, 112, 56, 14, yel, yell, WP), P('M-56 -4 Q0 4 56 -4', stroke=yell, sw=3),
          P('M-44 -30 L-40 -44 L-28 -44 L-24 -30', yel, yell, 3.5), P('M24 -30 L28 -44 L40 -44 L44 -30', yel, yell, 3.5)]
    fo += [C(x, y, 4.5, '#ffffff') for (x, y) in ((-34, -16), (-8, -18), (20, -14), (40, 10), (-22, 12), (4, 14))]
    fo.append(P('M-48 22 L48 22', stroke='#ffffff', sw=4))
    fo.append(hl('M-44 -22 L20 -22', 4, 0.45))
    write('props/dress/folded.svg', 'The sunflower pinafore folded in a pile; pivot at its centre.', (-64, -52, 64, 34), fo, centre=True)

    red, redl, strip = '#f2735a', '#c4523c', '#ffd0c4'
    shape = pth(('M', -20, -60), ('Q', 0, -48, 20, -60), ('L', 52, -46), ('L', 66, -12), ('L', 44, -2), ('L', 40, -16), ('L', 40, 50), ('Q', 0, 58, -40, 50),
                ('L', -40, -16), ('L', -44, -2), ('L', -66, -12), ('L', -52, -46), 'Z')
    us = [P(shape, red, redl, WP)]
    us += [P('M%s %s L%s %s' % (-w, y, w, y), stroke=strip, sw=8) for (y, w) in ((-26, 37), (0, 37), (26, 37))]
    us.append(P('M-20 -60 Q0 -48 20 -60', stroke=redl, sw=3.5))
    us.append(P(shape, None, redl, WP))
    us.append(hl('M-30 -44 L-30 36', 5, 0.4))
    write('props/shirt/unfolded.svg', 'The tomato striped t-shirt laid out (it dresses a boy in his "Shirt 2"); pivot at its centre.', (-72, -68, 72, 60), us, centre=True)
    fs = [R(-54, -28, 108, 52, 12, red, redl, WP)]
    fs += [P('M%s %s L%s %s' % (-51, y, 51, y), stroke=strip, sw=7) for y in (-12, 6)]
    fs += [R(-54, -28, 108, 52, 12, None, redl, WP), P('M-18 -28 Q0 -16 18 -28', red, redl, 3.5), hl('M-44 -20 L14 -20', 4, 0.45)]
    write('props/shirt/folded.svg', 'The tomato striped t-shirt folded in a pile; pivot at its centre.', (-60, -40, 60, 32), fs, centre=True)


def accessories():
    fr, frl = '#e85d75', '#a8384f'
    g = []
    for s in (-1, 1):
        g.append(P('M%s -4 L%s -8' % (f(s * 34), f(s * 46)), stroke=frl, sw=5 + 2 * 2.5))
        g.append(P('M%s -4 L%s -8' % (f(s * 34), f(s * 46)), stroke=fr, sw=5))
    g.append(P('M-8 -3 Q0 -10 8 -3', stroke=frl, sw=5 + 5))
    g.append(P('M-8 -3 Q0 -10 8 -3', stroke=fr, sw=5))
    for s in (-1, 1):
        g.append(C(s * 21, 0, 15, '#ffffff', frl, 9.5, extra='fill-opacity="0.35"'))
        g.append(C(s * 21, 0, 15, None, fr, 5))
        g.append(P('M%s -7 Q%s -10 %s -3' % (f(s * 21 - 8), f(s * 21 - 3), f(s * 21 + 2)), stroke='#ffffff', sw=3, extra='stroke-opacity="0.9"'))
    write('props/glasses/glasses.svg', 'Round pink glasses; pivot midway between the lenses, where a character\'s eyes are.', (-54, -24, 54, 24), g, centre=True)
    h = [E(0, -4, 64, 11, '#f9c74f', '#c8952a', WP),
         P(pth(('M', -38, -8), ('Q', -42, -56, 0, -58), ('Q', 42, -56, 38, -8), 'Z'), '#f9c74f', '#c8952a', WP),
         P('M-38 -16 Q0 -8 38 -16 L39 -26 Q0 -18 -39 -26 Z', '#f2735a', '#c4523c', 3),
         C(26, -22, 8, '#ffffff', '#c4523c', 2.5), C(26, -22, 3, '#f9c74f'),
         P('M-24 -42 Q-16 -52 0 -52', stroke='#ffffff', sw=5, extra='stroke-opacity="0.5"')]
    write('props/hat/hat.svg', 'A straw sun hat with a tomato band and a daisy; pivot at the brim\'s bottom centre, where it sits on a head.', (-70, -64, 70, 12), h)
    sk = []
    for x in (-78, 78):
        sk.append(R(x - 12, -36, 24, 12, 4, '#a7a1ad', '#6e6875', 3))
    for x in (-84, -72, 72, 84):
        pass
    for x in (-80, 80):
        sk.append(C(x, -15, 15, '#7fd1b9', '#3f9c82', WP))
        sk.append(C(x, -15, 5.5, '#ffffff'))
    sk.append(P(pth(('M', -122, -48), ('Q', -128, -32, -108, -32), ('L', 108, -32), ('Q', 128, -32, 122, -48), ('Q', 118, -54, 104, -50), ('L', -104, -50), ('Q', -118, -54, -122, -48), 'Z'),
                '#f2735a', '#c4523c', WP))
    sk.append(P('M-70 -41 L70 -41', stroke='#ffd0c4', sw=5))
    sk.append(P('M-18 -39 L0 -46 L18 -39', stroke='#ffffff', sw=4))
    write('props/skateboard/skateboard.svg', 'A tomato skateboard on mint wheels; pivot at the wheels\' bottom centre. A rider stands (or sits) on the deck, 0.5 above the pivot.',
          (-132, -60, 132, 4), sk)


def build():
    cup()
    ice_cream()
    glass()
    foods()
    clothes()
    accessories()


def scene_objects(base):
    """The props in two rows along the bottom, each built as its template would nest it."""
    p = 'sprites/props/'
    y1, y2 = -4.7, -3.05
    o = []
    o.append(obj('Cup', (-7.8, y1), [sr(p + 'cup/cup.svg', base)], [obj('Drink', (0, 0.78), [sr(p + 'cup/drink.svg', base + 1)])]))
    sliced = lambda w, h: {'drawMode': 'Sliced', 'size': [w, h]}
    o.append(obj('Cone ', (-6.4, y1), None, [
        obj('ice cream (1)', (0, 0), [sr(p + 'ice_cream/cone.svg', base + 3)]),
        obj('Scoop 1', (0, 0.9), [sr(p + 'ice_cream/scoop_1.svg', base + 2, sliced(0.88, 0.82))]),
        obj('Scoop 2', (0, 1.46), [sr(p + 'ice_cream/scoop_2.svg', base + 1, sliced(0.88, 0.82))])]))
    for k, (fill, label) in enumerate((('fill_full', 'full'), ('fill_half', 'half'), ('fill_empty', 'empty'))):
        kids = [obj('Content', (0, 0), [sr(p + 'glass/content.svg', base + 1, sliced(1.06, 1.96))])] if k == 0 else []
        tint = [1, 0.72, 0.3, 1] if k == 1 else None
        extra = dict(sliced(1.0, 1.46))
        if tint:
            extra['color'] = tint
        kids += [obj('Fill', (0, 0), [sr(p + 'glass/%s.svg' % fill, base + 2, extra)]),
                 obj('Front', (0, 0), [sr(p + 'glass/front.svg', base + 3)])]
        o.append(obj('glass' if k == 0 else 'glass %s' % label, (-5.0 + k * 1.15, y1), [sr(p + 'glass/glass.svg', base)], kids))
    for k, (name, y) in enumerate((('apple_slice', 0.36), ('cookie', 0.44), ('sandwich', 0.37))):
        o.append(obj(name.replace('_', ' ').capitalize(), (-1.3 + k * 1.3, y1 + y), [sr(p + '%s/%s.svg' % (name, name), base)]))
    o.append(obj('Glasses', (2.7, y1 + 0.3), [sr(p + 'glasses/glasses.svg', base)]))
    o.append(obj('Hat', (4.2, y1 + 0.2), [sr(p + 'hat/hat.svg', base)]))
    o.append(obj('Skateboard', (6.9, y1 + 0.05), [sr(p + 'skateboard/skateboard.svg', base)]))
    for k, (cloth, look) in enumerate((('dress', 'folded'), ('dress', 'unfolded'), ('shirt', 'folded'), ('shirt', 'unfolded'))):
        o.append(obj('%s %s' % (cloth.capitalize(), look), (6.55 + (k % 2) * 1.55, -0.55 - (k // 2) * 1.85), [sr(p + '%s/%s.svg' % (cloth, look), base)]))
    return o
