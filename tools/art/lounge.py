#!/usr/bin/env python3
# Writes the lounge's sprites (assets/sprites/rooms/lounge/) in the conventions of gen.py: 100 px
# per world unit, each picture drawn around its pivot inside one translate, outlines a darker shade
# of the fill, one highlight at most. Palette: the wallpaper's teal, orange and cream (the kept
# background.svg), with sunflower, coral and sky for the toys (assets/ART.md, "The lounge").
# Run from anywhere: python3 tools/art/lounge.py
from gen import write, P, C, E, R, pth, hl, f, PLUM

WS = 3.0                      # furniture
WP = 4.0                      # things you pick up or tap: a little bolder
D = 'rooms/lounge/'

TEAL, TEALL, TEALD = '#7fcfc4', '#2f9c92', '#1f6f68'
ORANGE, ORANGEL = '#ffb266', '#e58e3c'
CREAM, CREAML = '#fff6e8', '#d8c9b4'
WOOD, WOODL, WOODD = '#e9b77e', '#a8743f', '#d29c5e'
CORAL, CORALL = '#f2735a', '#c4523c'
SUN, SUNL = '#f9c74f', '#c8952a'
SKY, SKYL = '#5fb2dc', '#2f7fa3'
PLUMS, PLUMSL = '#b58bd6', '#7d56a3'
GREY, GREYL = '#cfd6da', '#7f8b92'


def sofa():
    s = []
    for x in (-226, 206):
        s.append(R(x, -24, 20, 24, 6, WOODD, WOODL, WS))
    # the back, the seat and the two arms
    s.append(R(-220, -172, 440, 110, 40, TEAL, TEALL, WS))
    s.append(R(-236, -86, 472, 64, 22, TEAL, TEALL, WS))
    for x in (-150, 0, 150):
        s.append(R(x - 70, -104, 140, 34, 14, '#a8e2d9', TEALL, WS))
    for sx in (-1, 1):
        s.append(R(sx * 228 - 30, -130, 60, 108, 26, TEAL, TEALL, WS))
    s.append(hl('M-190 -150 Q0 -164 190 -150', 5, 0.4))
    write(D + 'sofa.svg', 'A big teal sofa with three pale cushions and wooden feet; pivot at its bottom centre. The seat top is 1.04 above the floor.',
          (-262, -176, 262, 2), s)


def drum():
    d = [E(0, -20, 70, 18, '#ffffff', CORALL, WP),
         R(-70, -110, 140, 90, 10, CORAL, CORALL, WP),
         E(0, -110, 70, 18, CREAM, CREAML, WP)]
    for x in (-50, -17, 17, 50):
        d.append(P('M%s -100 L%s -30' % (f(x), f(x + 16)), stroke='#ffffff', sw=5, extra='stroke-opacity="0.8"'))
    d += [P('M-60 -150 L-20 -118', stroke=WOODL, sw=8), C(-60, -150, 9, WOOD, WOODL, 3),
          P('M60 -150 L20 -118', stroke=WOODL, sw=8), C(60, -150, 9, WOOD, WOODL, 3)]
    write(D + 'drum.svg', 'A big coral drum with a cream skin and two sticks; pivot at its bottom centre.', (-76, -162, 76, 2), d)


def tom():
    d = [E(0, -14, 54, 13, '#ffffff', SKYL, WP),
         R(-54, -78, 108, 64, 10, SKY, SKYL, WP),
         E(0, -78, 54, 13, CREAM, CREAML, WP)]
    for x in (-32, 0, 32):
        d.append(C(x, -46, 7, SUN, SUNL, 2.5))
    write(D + 'tom.svg', 'A little sky-blue drum with sunflower dots; pivot at its bottom centre.', (-60, -95, 60, 2), d)


def cymbal():
    c = [P('M-40 0 L0 -24 L40 0', stroke=GREYL, sw=6), P('M0 -24 L0 -150', stroke=GREYL, sw=7),
         E(0, -154, 70, 14, SUN, SUNL, WP), C(0, -162, 8, SUNL),
         hl('M-46 -158 Q0 -170 46 -158', 4, 0.6)]
    write(D + 'cymbal.svg', 'A golden cymbal on a thin grey stand; pivot at its bottom centre.', (-76, -172, 76, 2), c)


def xylophone():
    x = [P('M-96 -8 L96 -20 M-96 -52 L96 -40', stroke=WOODL, sw=8)]
    for i, col in enumerate((CORAL, ORANGE, SUN, '#8fd18a', SKY, PLUMS)):
        cx = -80 + i * 32
        h = 66 - i * 6
        x.append(R(cx - 13, -30 - h / 2, 26, h, 7, col, PLUM, 2.5))
    for i in range(6):
        x.append(C(-80 + i * 32, -30, 3, '#ffffff'))
    x += [P('M70 -72 L100 -102', stroke=WOODL, sw=5), C(100, -102, 9, CORAL, CORALL, 3)]
    write(D + 'xylophone.svg', 'A rainbow xylophone of six bars on a wooden frame, its mallet resting on it; pivot at its bottom centre.',
          (-112, -114, 112, 2), x)


def maracas():
    m = []
    for (dx, rot, col, line) in ((-20, -18, CORAL, CORALL), (22, 16, SUN, SUNL)):
        m.append('<g transform="translate(%s -40) rotate(%s)">' % (f(dx), f(rot)))
        m.append(R(-6, 0, 12, 40, 5, WOOD, WOODL, 3))
        m.append(E(0, -22, 24, 30, col, line, WP))
        m.append(P('M-14 -30 L14 -30 M-16 -16 L16 -16', stroke='#ffffff', sw=4, extra='stroke-opacity="0.8"'))
        m.append('</g>')
    write(D + 'maracas.svg', 'A pair of maracas, one coral and one sunflower, crossed; pivot at their bottom centre.', (-62, -100, 62, 4), m)


def piano():
    p = [R(-120, -240, 240, 240, 16, PLUMS, PLUMSL, WS),
         R(-130, -250, 260, 22, 10, PLUMSL, PLUMSL, WS),
         R(-104, -140, 208, 44, 6, '#ffffff', PLUM, 2.5)]
    for i in range(1, 8):
        x = -104 + i * 26
        p.append(P('M%s -140 L%s -96' % (f(x), f(x)), stroke=PLUM, sw=2))
    for i in (1, 2, 4, 5, 6):
        x = -104 + i * 26
        p.append(R(x - 7, -140, 14, 26, 3, PLUM))
    p += [R(-60, -214, 120, 54, 8, CREAM, PLUMSL, 2.5)]
    for i, (x, y) in enumerate(((-34, -186), (0, -196), (32, -180))):
        p.append(C(x, y, 7, PLUM))
        p.append(P('M%s %s L%s %s' % (f(x + 6), f(y), f(x + 6), f(y - 22)), stroke=PLUM, sw=3))
    p += [R(-110, -96, 16, 96, 5, PLUMSL), R(94, -96, 16, 96, 5, PLUMSL), hl('M-104 -230 L104 -230', 4, 0.35)]
    write(D + 'piano.svg', 'A plum toy piano with white and black keys and a music sheet; pivot at its bottom centre. The keys are 1 to 1.4 above the floor.',
          (-134, -254, 134, 2), p)


def numbers():
    glyph = {1: 'M-8 -30 L8 -40 L8 40 M-14 40 L28 40',
             2: 'M-24 -22 Q-20 -42 2 -42 Q26 -42 26 -20 Q26 0 -24 40 L28 40',
             3: 'M-22 -34 Q0 -48 20 -32 Q30 -16 4 -4 Q32 4 24 28 Q6 50 -24 34',
             4: 'M14 40 L14 -40 L-26 18 L30 18',
             5: 'M24 -40 L-18 -40 L-22 -4 Q0 -14 18 -2 Q32 14 20 30 Q2 48 -24 34'}
    cols = {1: (CORAL, CORALL), 2: (ORANGE, ORANGEL), 3: (SUN, SUNL), 4: ('#8fd18a', '#4f9a4a'), 5: (SKY, SKYL)}
    for n in range(1, 6):
        col, line = cols[n]
        b = [C(0, 0, 62, col, line, WP), P(glyph[n], stroke='#ffffff', sw=14)]
        write(D + 'number_%d.svg' % n, 'The hidden game\'s count %d: a white numeral on a round badge; pivot at its centre.' % n,
              (-68, -68, 68, 68), b, centre=True)


def cassette():
    c = [R(-110, -110, 220, 108, 18, GREY, GREYL, WS),
         R(-80, -96, 160, 56, 10, '#ffffff', GREYL, 2.5),
         C(-40, -68, 16, CREAM, GREYL, 3), C(40, -68, 16, CREAM, GREYL, 3),
         R(-30, -76, 60, 16, 4, ORANGE, ORANGEL, 2),
         R(-120, -134, 40, 30, 8, GREYL), P('M-100 -134 Q0 -170 100 -134', stroke=GREYL, sw=6),
         C(-84, -24, 8, TEALL), C(70, -22, 24, '#8fd18a', '#4f9a4a', WP), P('M62 -34 L84 -22 L62 -10 Z', '#ffffff')]
    write(D + 'cassette_player.svg', 'A grey cassette player with a tape in its window, a green play button and a handle; pivot at its bottom centre.',
          (-124, -160, 124, 2), c, scale=0.7)
    # The same button on its own, over the drawn one: the part the finger presses once it is unlocked.
    b = [C(0, 0, 24, '#8fd18a', '#4f9a4a', WP), P('M-8 -12 L14 0 L-8 12 Z', '#ffffff')]
    write(D + 'play_button.svg', 'The cassette player\'s green play button; pivot at its centre.', (-30, -30, 30, 30), b, centre=True, scale=0.7)


def tv():
    cab = [R(-180, -96, 360, 90, 14, WOOD, WOODL, WS), R(-190, -108, 380, 20, 8, WOODD, WOODL, WS),
           R(-160, -80, 150, 60, 10, '#f3d2a6', WOODL, 2.5), R(10, -80, 150, 60, 10, '#f3d2a6', WOODL, 2.5),
           C(-24, -50, 6, ORANGEL), C(24, -50, 6, ORANGEL),
           R(-170, -8, 16, 8, 3, WOODL), R(154, -8, 16, 8, 3, WOODL)]
    write(D + 'tv_cabinet.svg', 'A low wooden cabinet with two doors; pivot at its bottom centre. Its top is 1.08 above the floor.',
          (-194, -112, 194, 2), cab)

    def frame(screen):
        t = [P('M-40 -10 L-70 20 M40 -10 L70 20', stroke=TEALD, sw=6),
             R(-150, -186, 300, 180, 24, TEAL, TEALL, WP)]
        t += screen
        t += [C(128, -40, 7, ORANGE, ORANGEL, 2), P('M-30 -186 L-60 -226 M30 -186 L60 -226', stroke=TEALD, sw=4),
              C(-60, -226, 6, CORAL), C(60, -226, 6, CORAL)]
        return t

    off = frame([R(-130, -170, 240, 146, 14, '#4b5a63', TEALD, 3), hl('M-110 -150 Q-60 -160 -20 -152', 5, 0.3)])
    write(D + 'tv_off.svg', 'A round teal television, switched off; pivot at its bottom centre.', (-156, -234, 156, 22), off)
    fish = frame([R(-130, -170, 240, 146, 14, '#bfe8f7', TEALD, 3),
                  E(-30, -100, 40, 24, ORANGE, ORANGEL, 3), P('M8 -100 L36 -120 L36 -80 Z', ORANGE, ORANGEL, 3),
                  C(-50, -106, 5, PLUM), C(40, -140, 8, None, '#ffffff', 3), C(60, -150, 5, None, '#ffffff', 3),
                  P('M-130 -40 Q-70 -60 -10 -40 Q50 -20 110 -40 L110 -24 L-130 -24 Z', '#8fd18a')])
    write(D + 'tv_fish.svg', 'The television showing a cartoon fish in the sea; pivot at its bottom centre.', (-156, -234, 156, 22), fish)
    stars = frame([R(-130, -170, 240, 146, 14, '#3b3f7a', TEALD, 3),
                   C(-40, -100, 30, '#ffe58a'), C(-28, -108, 26, '#3b3f7a'),
                   C(30, -130, 6, '#ffffff'), C(70, -90, 5, '#ffffff'), C(10, -70, 4, '#ffffff'), C(-90, -140, 4, '#ffffff')])
    write(D + 'tv_night.svg', 'The television showing the moon and stars; pivot at its bottom centre.', (-156, -234, 156, 22), stars)
    rainbow = [R(-130, -170, 240, 146, 14, '#eaf8ff', TEALD, 3)]
    for i, col in enumerate((CORAL, SUN, '#8fd18a', SKY)):
        r = 80 - i * 16
        rainbow.append(P('M%s -30 A%s %s 0 0 1 %s -30' % (f(-10 - r), f(r), f(r), f(-10 + r)), stroke=col, sw=14))
    write(D + 'tv_rainbow.svg', 'The television showing a rainbow; pivot at its bottom centre.', (-156, -234, 156, 22), frame(rainbow))


def radio():
    r = [R(-70, -90, 140, 86, 18, ORANGE, ORANGEL, WP),
         C(-30, -48, 26, CREAM, ORANGEL, 3)]
    for y in (-60, -48, -36):
        r.append(P('M-48 %s L-12 %s' % (y, y), stroke=ORANGEL, sw=3))
    r += [C(30, -62, 10, TEAL, TEALL, 3), C(30, -30, 10, TEAL, TEALL, 3),
          P('M40 -90 L70 -140', stroke=GREYL, sw=4), C(70, -140, 6, CORAL)]
    write(D + 'radio.svg', 'An orange radio with a speaker, two knobs and an aerial; pivot at its bottom centre.', (-76, -148, 80, 2), r)
    n = [P('M4 10 L4 -22 L22 -16', stroke=PLUM, sw=5), E(-4, 10, 10, 8, PLUM)]
    write(D + 'note.svg', 'A music note, the radio\'s particle; pivot at its centre.', (-16, -26, 26, 20), n, centre=True)


def aquarium():
    a = [R(-150, -100, 300, 200, 20, '#e8f7fb', TEALL, WS),
         R(-140, -50, 280, 140, 12, '#9ed8ec'),
         P('M-140 80 Q-100 60 -60 80 Q-20 60 20 80 Q60 60 100 80 L140 80 L140 90 L-140 90 Z', '#f3d9a0'),
         P('M-100 80 Q-110 40 -96 10 Q-86 40 -90 80 Z', '#6cc26a'), P('M90 80 Q100 30 86 0 Q78 40 80 80 Z', '#6cc26a'),
         E(-20, 10, 26, 15, ORANGE, ORANGEL, 3), P('M4 10 L24 -4 L24 24 Z', ORANGE, ORANGEL, 3), C(-34, 6, 4, PLUM),
         C(60, -24, 8, None, '#ffffff', 3), C(70, -40, 5, None, '#ffffff', 3),
         hl('M-130 -86 L-130 60', 5, 0.5)]
    write(D + 'aquarium.svg', 'A glass fish tank: water, sand, weed and an orange fish; pivot at its centre. The water\'s top is 0.5 above it.',
          (-156, -106, 156, 106), a, centre=True)
    s = [R(-130, -286, 260, 286, 14, TEALL, TEALD, WS), R(-150, -296, 300, 18, 8, TEAL, TEALL, WS),
         R(-100, -250, 200, 100, 10, TEAL, TEALD, 2.5), R(-100, -130, 200, 100, 10, TEAL, TEALD, 2.5),
         C(0, -200, 7, ORANGE), C(0, -80, 7, ORANGE)]
    write(D + 'aquarium_stand.svg', 'The fish tank\'s tall teal cupboard; pivot at its bottom centre. Its top is 2.96 above the floor.', (-154, -300, 154, 2), s)
    b = [P(pth(('M', -30, -60), ('Q', -60, 0, -44, 40), ('Q', 0, 60, 44, 40), ('Q', 60, 0, 30, -60), 'Z'), '#d8f2fb', SKYL, WP, 'fill-opacity="0.9"'),
         P('M-30 -60 L30 -60', stroke=CORAL, sw=8), P('M-20 -70 L0 -60 L20 -70', stroke=CORAL, sw=5)]
    write(D + 'fish_bag.svg', 'A clear water bag for a new fish, tied with a coral ribbon; pivot at its centre.', (-62, -76, 62, 58), b, centre=True)
    fi = [E(-6, 0, 24, 15, SUN, SUNL, 3), P('M16 0 L34 -14 L34 14 Z', SUN, SUNL, 3), C(-18, -4, 4, PLUM)]
    write(D + 'fish.svg', 'A little yellow fish in its bag; pivot at its centre.', (-34, -18, 38, 18), fi, centre=True)


def pet():
    shelf = [R(-110, -20, 220, 22, 8, WOOD, WOODL, WS), P('M-80 2 L-80 50 L-40 2 Z', WOODD, WOODL, WS), P('M80 2 L80 50 L40 2 Z', WOODD, WOODL, WS),
             R(-100, -34, 200, 16, 8, CORAL, CORALL, 2.5)]
    write(D + 'cat_shelf.svg', 'The cat\'s wall shelf on two brackets, with a coral mat; pivot at its top centre, where the cat sits.', (-114, -38, 114, 54), shelf)

    def cat(eyes):
        c = [E(0, -44, 62, 44, '#c9c2bd', '#7f746c', WP),
             P('M50 -20 Q110 -20 96 -80', stroke='#7f746c', sw=14), P('M50 -20 Q110 -20 96 -80', stroke='#c9c2bd', sw=8),
             C(-40, -96, 38, '#c9c2bd', '#7f746c', WP),
             P('M-72 -112 L-66 -150 L-44 -128 Z', '#c9c2bd', '#7f746c', 3), P('M-36 -130 L-14 -150 L-8 -112 Z', '#c9c2bd', '#7f746c', 3),
             P('M-44 -90 L-36 -90 L-40 -84 Z', '#ff8fb8'), E(-40, -40, 28, 18, '#f3ece6')]
        c += eyes
        c += [P('M-70 -84 L-92 -88 M-70 -80 L-92 -76 M-10 -84 L12 -88 M-10 -80 L12 -76', stroke='#7f746c', sw=2)]
        return c
    write(D + 'cat_awake.svg', 'A grey cat sitting, its eyes open; pivot at its bottom centre.', (-96, -154, 118, 2), scale=0.55, body=cat([C(-54, -100, 6, PLUM), C(-26, -100, 6, PLUM), C(-52, -102, 2, '#ffffff'), C(-24, -102, 2, '#ffffff')]))
    write(D + 'cat_happy.svg', 'The grey cat purring, its eyes shut with joy; pivot at its bottom centre.', (-96, -154, 118, 2), scale=0.55, body=cat([P('M-62 -98 Q-54 -106 -46 -98 M-34 -98 Q-26 -106 -18 -98', stroke=PLUM, sw=3.5)]))
    bowl = [P(pth(('M', -60, -40), ('L', 60, -40), ('Q', 52, 0, 36, 0), ('L', -36, 0), ('Q', -52, 0, -60, -40), 'Z'), CORAL, CORALL, WP),
            P('M-40 -22 Q0 -14 40 -22', stroke='#ffffff', sw=4, extra='stroke-opacity="0.7"')]
    write(D + 'bowl.svg', 'The cat\'s coral bowl; pivot at its bottom centre.', (-66, -46, 66, 4), bowl, scale=0.8)
    bag = [P(pth(('M', -44, -70), ('L', 44, -70), ('L', 50, 60), ('L', -50, 60), 'Z'), SKY, SKYL, WP),
           P('M-44 -70 L-36 -84 L36 -84 L44 -70', '#eaf8ff', SKYL, 3),
           C(0, 0, 22, '#ffffff'), C(-8, -4, 4, PLUM), C(8, -4, 4, PLUM), P('M-4 6 L4 6 L0 10 Z', '#ff8fb8')]
    write(D + 'food_bag.svg', 'A sky-blue bag of cat food with a cat\'s face on it; pivot at its centre.', (-56, -90, 56, 66), bag, centre=True)
    food = [E(0, 0, 40, 12, '#b87a47', '#8a5530', 2.5), C(-18, -6, 7, '#c98b57'), C(0, -10, 7, '#c98b57'), C(18, -6, 7, '#c98b57')]
    write(D + 'food.svg', 'A heap of cat food, the bag\'s content; pivot at its centre.', (-44, -18, 44, 14), food, centre=True)


def helicopter():
    body = [E(0, -60, 80, 50, SUN, SUNL, WP), P('M70 -70 L180 -80 L180 -56 L70 -44 Z', SUN, SUNL, WP),
            P('M-40 -90 Q-70 -80 -70 -56 L-20 -56 Z', '#bfe8f7', SKYL, 3),
            P('M-60 0 L60 0 M-40 0 L-40 -14 M40 0 L40 -14', stroke=GREYL, sw=6), C(0, -112, 8, GREYL)]
    write(D + 'helicopter.svg', 'A sunflower toy helicopter with a sky window and skids; pivot at the middle of its skids.', (-86, -122, 186, 4), body)
    blades = [R(-120, -6, 240, 12, 6, CORAL, CORALL, 3), C(0, 0, 10, GREYL)]
    write(D + 'helicopter_blades.svg', 'The helicopter\'s coral main blades; pivot at the hub.', (-124, -10, 124, 10), blades, centre=True)
    rotor = [R(-30, -6, 60, 12, 6, CORAL, CORALL, 2.5), R(-6, -30, 12, 60, 6, CORAL, CORALL, 2.5), C(0, 0, 6, GREYL)]
    write(D + 'helicopter_rotor.svg', 'The helicopter\'s little tail rotor; pivot at its hub.', (-34, -34, 34, 34), rotor, centre=True)


def camera():
    c = [R(-62, -40, 124, 84, 16, CORAL, CORALL, WP), R(-40, -56, 40, 20, 6, CORAL, CORALL, 3),
         R(30, -52, 22, 14, 4, '#ffffff', CORALL, 2.5), C(0, 4, 30, '#ffffff', CORALL, 3)]
    write(D + 'camera.svg', 'A coral toy camera with a white lens ring and a flash; pivot at its centre.', (-66, -60, 66, 48), c, centre=True)
    lens = [C(0, 0, 20, '#3b3f7a', PLUM, 3), C(-7, -7, 6, '#ffffff', None, None, 'fill-opacity="0.8"')]
    write(D + 'lens.svg', 'The camera\'s lens, its one view; pivot at its centre.', (-24, -24, 24, 24), lens, centre=True)
    shelf = [R(-90, -10, 180, 20, 8, WOOD, WOODL, WS), P('M-60 10 L-60 40 L-30 10 Z', WOODD, WOODL, WS), P('M60 10 L60 40 L30 10 Z', WOODD, WOODL, WS)]
    write(D + 'wall_shelf.svg', 'A small wooden wall shelf on two brackets; pivot at its top centre.', (-94, -14, 94, 44), shelf)
    snap = [R(-70, -80, 140, 160, 6, '#ffffff', CREAML, 3), R(-58, -68, 116, 110, 4, '#9ed8ec'),
            E(-6, -14, 30, 18, SUN, SUNL, 3), P('M20 -14 L42 -30 L42 2 Z', SUN, SUNL, 3), C(-20, -18, 4, PLUM),
            C(30, -50, 7, None, '#ffffff', 3), C(-80 + 80, -86, 8, CORAL, CORALL, 2.5)]
    write(D + 'snapshot.svg', 'The camera\'s photo of the yellow fish, pinned to the wall; pivot at its centre.', (-74, -96, 74, 84), snap, centre=True)
    sp = [P('M0 -24 L6 -6 L24 0 L6 6 L0 24 L-6 6 L-24 0 L-6 -6 Z', '#fff3b0', SUNL, 2)]
    write(D + 'sparkle.svg', 'A four-pointed sparkle, the camera\'s flash; pivot at its centre.', (-26, -26, 26, 26), sp, centre=True)


def floor_toys():
    b = [C(0, -44, 44, SKY, SKYL, WP), P('M-44 -44 Q0 -20 44 -44', stroke='#ffffff', sw=8), P('M-30 -76 Q0 -60 30 -76', stroke=SUN, sw=7),
         hl('M-24 -70 Q-34 -56 -32 -40', 5, 0.5)]
    write(D + 'ball.svg', 'A sky-blue beach ball with white and sunflower stripes; pivot at its bottom centre.', (-50, -92, 50, 4), b)
    k = []
    for (x, y, col, line, ch) in ((-30, -34, CORAL, CORALL, 'A'), (30, -34, SKY, SKYL, 'B'), (0, -96, SUN, SUNL, 'C')):
        k.append(R(x - 30, y - 30, 60, 60, 8, col, line, WP))
        k.append(R(x - 16, y - 16, 32, 32, 5, '#ffffff', None, None, 'fill-opacity="0.5"'))
    write(D + 'blocks.svg', 'Three toy blocks, coral, sky and sunflower, stacked; pivot at their bottom centre.', (-66, -130, 66, 4), k)
    d = [E(0, -30, 46, 28, SUN, SUNL, WP), C(-26, -66, 22, SUN, SUNL, WP), P('M-48 -66 L-64 -60 L-48 -54 Z', ORANGE, ORANGEL, 3),
         C(-30, -72, 4, PLUM), P('M10 -40 Q26 -30 36 -44', stroke=SUNL, sw=3)]
    write(D + 'duck.svg', 'A sunflower rubber duck with an orange beak; pivot at its bottom centre.', (-68, -92, 50, 4), d)


def hammer_toy():
    bench = [R(-80, -56, 160, 36, 10, WOOD, WOODL, WP), R(-70, -20, 18, 20, 5, WOODD, WOODL, 3), R(52, -20, 18, 20, 5, WOODD, WOODL, 3)]
    for x, col, line in ((-46, CORAL, CORALL), (0, SUN, SUNL), (46, SKY, SKYL)):
        bench.append(R(x - 12, -84, 24, 32, 6, col, line, 3))
        bench.append(E(x, -84, 14, 6, col, line, 3))
    write(D + 'peg_bench.svg', 'A wooden pound-a-peg bench with three pegs, coral, sunflower and sky; pivot at its bottom centre.', (-86, -92, 86, 2), bench)
    h = [R(-6, -96, 12, 96, 5, WOOD, WOODL, 3), R(-30, -124, 60, 32, 10, CORAL, CORALL, WP)]
    write(D + 'toy_hammer.svg', 'The bench\'s coral toy hammer, standing on its handle; pivot at the end of the handle, where it turns.', (-34, -128, 34, 4), h)


def more_toys():
    t = [C(-34, -108, 18, WOODD, WOODL, WP), C(34, -108, 18, WOODD, WOODL, WP), C(0, -84, 40, WOOD, WOODL, WP),
         E(0, -34, 44, 38, WOOD, WOODL, WP), E(0, -30, 24, 20, '#f3d2a6'), C(-14, -90, 5, PLUM), C(14, -90, 5, PLUM),
         E(0, -74, 12, 8, '#f3d2a6'), C(0, -76, 4, PLUM), P('M-18 -52 L18 -52 L0 -42 Z', CORAL, CORALL, 2.5)]
    write(D + 'teddy.svg', 'A honey teddy bear sitting, with a coral bow; pivot at its bottom centre.', (-56, -130, 56, 4), t)
    c = [R(-60, -50, 120, 34, 14, SKY, SKYL, WP), P('M-34 -50 L-20 -76 L24 -76 L40 -50 Z', SKY, SKYL, WP),
         P('M-22 -52 L-14 -70 L0 -70 L0 -52 Z', '#eaf8ff'), P('M6 -52 L6 -70 L20 -70 L30 -52 Z', '#eaf8ff'),
         C(-32, -14, 14, '#4b5a63', PLUM, 3), C(32, -14, 14, '#4b5a63', PLUM, 3), C(-32, -14, 5, GREY), C(32, -14, 5, GREY)]
    write(D + 'toy_car.svg', 'A sky-blue toy car; pivot at its bottom centre.', (-66, -82, 66, 2), c)
    for name, col, line in (('pouf_orange', ORANGE, ORANGEL), ('pouf_teal', TEAL, TEALL)):
        pf = [E(0, -30, 60, 30, col, line, WP), E(0, -44, 52, 14, '#ffffff', None, None, 'fill-opacity="0.35"'), C(0, -34, 6, line)]
        write(D + name + '.svg', 'A soft round floor cushion; pivot at its bottom centre.', (-66, -66, 66, 4), pf)
    tb = [C(0, -50, 48, None, ORANGEL, 12), C(0, -50, 48, None, ORANGE, 7), C(0, -50, 40, CREAM, None)]
    for i in range(6):
        import math
        a = math.radians(i * 60)
        tb.append(C(48 * math.cos(a), -50 + 48 * math.sin(a), 8, SUN, SUNL, 2.5))
    write(D + 'tambourine.svg', 'An orange tambourine with sunflower jingles; pivot at its bottom centre.', (-62, -112, 62, 12), tb)


def clock():
    c = [C(0, 0, 62, ORANGE, ORANGEL, WP), C(0, 0, 50, CREAM, ORANGEL, 3)]
    for i in range(12):
        import math
        a = math.radians(i * 30)
        c.append(C(40 * math.sin(a), -40 * math.cos(a), 5 if i % 3 else 7, TEALL))
    write(D + 'clock.svg', 'A round orange wall clock with teal dots for the hours; pivot at its centre.', (-66, -66, 66, 66), c, centre=True)
    write(D + 'clock_minute.svg', 'The clock\'s long hand, pointing up; pivot at the clock\'s centre.', (-6, -44, 6, 6),
          [P('M0 4 L0 -40', stroke=PLUM, sw=6)])
    write(D + 'clock_hour.svg', 'The clock\'s short coral hand, pointing up; pivot at the clock\'s centre.', (-8, -30, 8, 8),
          [P('M0 4 L0 -26', stroke=CORALL, sw=8), C(0, 0, 7, CORAL, CORALL, 2)])


GREEN, GREENL = '#8fd18a', '#4f9a4a'


def lamp():
    # A paper pendant over the sofa, hanging from the top of the view on its cord.
    def shade(lit):
        body = [P('M0 -150 L0 -58', stroke=PLUM, sw=4)]
        if lit:
            body.append(P('M-56 0 L-120 96 L120 96 L56 0 Z', '#fff3b0', None, None, 'fill-opacity="0.55"'))
        body += [P(pth(('M', -26, -62), ('L', 26, -62), ('L', 60, 0), ('L', -60, 0), 'Z'), SUN if lit else CREAM, SUNL if lit else ORANGEL, WP),
                 E(0, 0, 60, 10, SUN if lit else CREAM, SUNL if lit else ORANGEL, 3),
                 C(0, 8, 14, '#fff8d6' if lit else '#ffffff', SUNL if lit else CREAML, 2.5)]
        if lit:
            body.append(hl('M-16 -50 L-40 -10', 5, 0.6))
        return body
    write(D + 'lamp_off.svg', 'A cream paper lamp hanging on its cord, switched off; pivot at its middle.', (-122, -152, 122, 98), shade(False), centre=True, scale=0.8)
    write(D + 'lamp_on.svg', 'The hanging lamp lit: a sunflower shade, a glowing bulb and a soft cone of light; pivot at its middle.',
          (-122, -152, 122, 98), shade(True), centre=True, scale=0.8)


def train():
    t = [R(-64, -60, 64, 44, 8, CORAL, CORALL, WP), R(-60, -96, 56, 40, 8, CORAL, CORALL, WP),
         R(-70, -104, 72, 14, 6, CORALL, CORALL, 3), R(-48, -88, 30, 22, 5, '#eaf8ff', CORALL, 2.5),
         R(0, -56, 58, 40, 18, SKY, SKYL, WP), R(24, -86, 16, 30, 5, GREYL, PLUM, 2.5), R(18, -92, 28, 10, 4, PLUM),
         P('M58 -22 L70 -10 L58 -10 Z', SUN, SUNL, 2.5)]
    for x, r in ((-40, 18), (0, 14), (36, 14)):
        t += [C(x, -16, r, SUN, SUNL, WP), C(x, -16, 5, SUNL)]
    t.append(hl('M10 -50 Q30 -54 50 -50', 4, 0.5))
    write(D + 'train.svg', 'A toy steam engine: a coral cab, a sky boiler, a chimney and sunflower wheels; pivot at its bottom centre.',
          (-74, -108, 74, 4), t)
    puff = [C(-10, 4, 16, '#ffffff', CREAML, 2.5), C(10, -4, 18, '#ffffff', CREAML, 2.5), C(0, 8, 12, '#ffffff')]
    write(D + 'steam.svg', 'A puff of white steam, the train\'s particle; pivot at its centre.', (-30, -26, 32, 26), puff, centre=True)


def jack():
    box = [R(-56, -100, 112, 100, 10, PLUMS, PLUMSL, WP)]
    for x, y, col in ((-30, -70, SUN), (20, -40, CORAL), (-20, -24, SKY), (28, -80, GREEN)):
        box.append(C(x, y, 11, col))
    box += [P('M56 -52 L80 -52 L80 -30', stroke=GREYL, sw=6), C(80, -30, 8, CORAL, CORALL, 2.5)]
    write(D + 'jack_box.svg', 'A plum jack-in-the-box with coloured dots and a crank; pivot at its bottom centre.', (-62, -104, 92, 4), box)
    lid = [R(0, -10, 116, 14, 6, PLUMSL, PLUM, 3)]
    write(D + 'jack_lid.svg', 'The box\'s lid; pivot at its hinge, at the box\'s back left corner.', (-4, -14, 120, 8), lid)
    clown = [P('M-10 0 L10 -12 L-10 -24 L10 -36 L-10 -48 L10 -60', stroke=GREYL, sw=6),
             C(0, -92, 32, '#ffe3c8', ORANGEL, WP), C(0, -86, 8, CORAL), C(-11, -98, 4, PLUM), C(11, -98, 4, PLUM),
             P('M-12 -76 Q0 -66 12 -76', stroke=PLUM, sw=3),
             P('M-30 -110 L0 -150 L30 -110 Z', SUN, SUNL, 3), C(0, -152, 8, CORAL, CORALL, 2.5),
             C(-30, -98, 10, ORANGE), C(30, -98, 10, ORANGE)]
    write(D + 'jack_clown.svg', 'The box\'s clown on its spring, a sunflower hat on; pivot at the bottom of the spring.', (-42, -162, 42, 4), clown)


def bookcase():
    # Low enough (its top 1.05 above the floor, at y -2.25) that a toy standing on it keeps its size:
    # things lifted above y -2 shrink.
    b = [R(-80, -105, 160, 105, 10, WOOD, WOODL, WS), R(-86, -111, 172, 16, 6, WOODD, WOODL, WS),
         R(-68, -93, 136, 38, 6, '#f3d2a6', WOODL, 2.5), R(-68, -48, 136, 38, 6, '#f3d2a6', WOODL, 2.5)]
    for row, y in ((0, -58), (1, -13)):
        x = -62
        for i, (w, h, col, line) in enumerate(((14, 32, CORAL, CORALL), (12, 28, SKY, SKYL), (16, 33, SUN, SUNL),
                                                (12, 27, GREEN, GREENL), (14, 31, PLUMS, PLUMSL))):
            if row:
                col, line = [(SKY, SKYL), (SUN, SUNL), (CORAL, CORALL), (PLUMS, PLUMSL), (TEAL, TEALL)][i]
            b.append(R(x, y - h, w, h, 3, col, line, 2))
            x += w + 6
        b.append(C(40 + row * 6, y - 12, 11, ORANGE if row else TEAL, ORANGEL if row else TEALL, 2.5))
    write(D + 'bookcase.svg', 'A low wooden bookcase, its two shelves full of books; pivot at its bottom centre. Its top is 1.05 above the floor.',
          (-90, -115, 90, 2), b)

    def book(name, col, line, pic, desc):
        bk = [R(-38, -104, 76, 104, 8, col, line, WP), R(-38, -104, 12, 104, 6, line), R(-18, -86, 46, 44, 6, '#ffffff', line, 2.5)]
        bk += pic
        write(D + name + '.svg', desc + '; pivot at its bottom centre.', (-42, -108, 42, 4), bk)
    book('book_sun', CORAL, CORALL, [C(5, -64, 12, SUN, SUNL, 2.5)], 'A coral picture book standing up, a sun on its cover')
    book('book_fish', SKY, SKYL, [E(2, -64, 13, 8, ORANGE, ORANGEL, 2), P('M14 -64 L24 -72 L24 -56 Z', ORANGE, ORANGEL, 2)],
         'A sky picture book standing up, a fish on its cover')


def hanging_plant():
    # A pot hanging on three cords from the top of the view, its leaves trailing; a tap opens its
    # flowers. Both states on one canvas.
    def plant(blooming):
        b = [P('M0 -150 L-34 -40 M0 -150 L34 -40 M0 -150 L0 -40', stroke=WOODL, sw=3)]
        for (x1, y1, x2, y2) in ((-40, -10, -66, 70), (36, -10, 60, 84), (-10, 0, -20, 96)):
            b.append(P('M%s %s Q%s %s %s %s' % (f(x1), f(y1), f((x1 + x2) / 2 + 14), f((y1 + y2) / 2), f(x2), f(y2)), stroke=GREENL, sw=5))
            for t in (0.35, 0.7, 1.0):
                lx, ly = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
                b.append(E(lx + 8, ly, 11, 6, GREEN, GREENL, 2))
        b += [E(-20, -50, 26, 14, GREEN, GREENL, 3), E(22, -54, 26, 14, GREEN, GREENL, 3), E(0, -64, 18, 24, GREEN, GREENL, 3),
              P(pth(('M', -44, -44), ('L', 44, -44), ('Q', 40, 6, 24, 8), ('L', -24, 8), ('Q', -40, 6, -44, -44), 'Z'), CORAL, CORALL, WP),
              P('M-40 -26 L40 -26', stroke='#ffffff', sw=4, extra='stroke-opacity="0.7"')]
        if blooming:
            for (x, y, col) in ((-30, -70, SUN), (4, -90, PLUMS), (32, -72, '#ff8fb8'), (-62, 66, SUN), (58, 80, '#ff8fb8'), (-18, 92, PLUMS)):
                b += [C(x + dx, y + dy, 9, col, PLUM, 1.5) for dx, dy in ((-9, 0), (9, 0), (0, -9), (0, 9))]
                b.append(C(x, y, 6, '#ffffff'))
        return b
    write(D + 'plant.svg', 'A coral pot hanging on its cords, green leaves trailing; pivot at its middle.', (-80, -152, 80, 104), plant(False), centre=True, scale=0.95)
    write(D + 'plant_bloom.svg', 'The hanging plant in flower: sunflower, plum and pink blossoms among its leaves; pivot at its middle.',
          (-80, -152, 80, 104), plant(True), centre=True, scale=0.95)


SNACKS = ('popcorn', 'strawberry', 'grapes', 'cookie', 'banana')


def snack(kind):
    """A snack drawn around (0, 0), about 100 px across."""
    if kind == 'popcorn':
        return [C(x, y, 20, '#fffbe8', SUNL, 3) for x, y in ((-22, 8), (20, 10), (0, -14), (-4, 22), (26, -12))]
    if kind == 'strawberry':
        return [P('M-34 -14 Q0 -30 34 -14 Q30 30 0 44 Q-30 30 -34 -14 Z', CORAL, CORALL, WP),
                P('M-20 -20 L-10 -36 L0 -24 L10 -36 L20 -20 Z', GREEN, GREENL, 3)] + \
               [C(x, y, 3, '#fff3b0') for x, y in ((-12, 0), (10, 2), (0, 18), (-6, 30), (14, 20))]
    if kind == 'grapes':
        g = [P('M0 -40 Q8 -52 18 -50', stroke=GREENL, sw=5)]
        g += [C(x, y, 14, PLUMS, PLUMSL, 3) for x, y in ((-22, -20), (0, -24), (22, -20), (-12, 2), (12, 2), (0, 24))]
        return g
    if kind == 'cookie':
        return [C(0, 0, 40, WOOD, WOODL, WP)] + [C(x, y, 6, '#7a4a2a') for x, y in ((-16, -12), (14, -16), (2, 8), (-14, 18), (20, 14))]
    return [P('M-40 -20 Q-30 30 30 30 Q44 28 46 16 Q0 20 -26 -24 Z', SUN, SUNL, WP), P('M-40 -20 L-46 -30', stroke=SUNL, sw=6)]


def bowl_pop_up():
    # The pop-up's pictures: every one is drawn on a canvas the size the UI shows it at (canvas units).
    write(D + 'dim.svg', 'A plain white square the pop-up tints into its soft shade over the room.', (0, 0, 16, 16),
          [R(0, 0, 16, 16, 0, '#ffffff')], pivot_meta=False)
    write(D + 'bowl_card.svg', 'The snack pop-up\'s cream card with a teal edge.', (-460, -290, 460, 290),
          [R(-452, -282, 904, 564, 40, CREAM, TEALL, 8), R(-430, -260, 860, 520, 30, None, TEAL, 4, 'stroke-dasharray="14 12"')], pivot_meta=False)
    big = [P(pth(('M', -200, -40), ('L', 200, -40), ('Q', 190, 110, 90, 120), ('L', -90, 120), ('Q', -190, 110, -200, -40), 'Z'), SUN, SUNL, 8),
           E(0, -40, 200, 36, '#fff3c4', SUNL, 8), P('M-150 40 Q0 70 150 40', stroke='#ffffff', sw=10, extra='stroke-opacity="0.6"')]
    write(D + 'bowl_big.svg', 'The big sunflower snack bowl of the pop-up, empty.', (-210, -80, 210, 128), big, pivot_meta=False)
    for kind in SNACKS:
        write(D + 'snack_%s.svg' % kind, 'A %s for the snack bowl.' % kind, (-52, -52, 52, 52), snack(kind), pivot_meta=False)
        btn = [C(0, 0, 70, '#ffffff', TEALL, 6)] + ['<g transform="scale(0.95)">'] + snack(kind) + ['</g>']
        write(D + 'snack_button_%s.svg' % kind, 'The pop-up\'s round button that puts a %s in the bowl.' % kind, (-74, -74, 74, 74), btn, pivot_meta=False)
    tick = [C(0, 0, 64, GREEN, GREENL, 8), P('M-30 2 L-8 26 L34 -24', stroke='#ffffff', sw=16)]
    shut = [C(0, 0, 64, CORAL, CORALL, 8), P('M-22 -22 L22 22 M22 -22 L-22 22', stroke='#ffffff', sw=14)]
    write(D + 'close.svg', 'A coral round cross, the button that puts the snack pop-up away unfinished.', (-70, -70, 70, 70), shut, pivot_meta=False)
    write(D + 'tick.svg', 'A green round tick: a chosen snack\'s mark, and the pop-up\'s done button.', (-70, -70, 70, 70), tick, pivot_meta=False)
    ball = [C(0, 0, 70, SKY, SKYL, 7), C(0, 10, 34, '#ffffff', SKYL, 4), P('M-34 10 Q0 26 34 10', stroke=SUN, sw=7),
            P('M-30 -30 Q0 -66 30 -30', stroke='#ffffff', sw=8), P('M-10 -54 L0 -66 L10 -54', stroke='#ffffff', sw=8)]
    write(D + 'bounce_button.svg', 'The round sky button that makes the beach ball jump: the ball under an arrow up.', (-74, -74, 74, 74), ball, pivot_meta=False)
    small = [P(pth(('M', -60, -40), ('L', 60, -40), ('Q', 56, 4, 28, 6), ('L', -28, 6), ('Q', -56, 4, -60, -40), 'Z'), SUN, SUNL, WP),
             E(0, -40, 60, 12, '#fff3c4', SUNL, 3)]
    small += [C(x, y, 12, '#fffbe8', SUNL, 2.5) for x, y in ((-30, -48), (-8, -56), (16, -50), (34, -44), (4, -42))]
    write(D + 'snack_bowl.svg', 'The sunflower snack bowl on the rug, heaped with popcorn; pivot at its bottom centre.', (-66, -72, 66, 10), small)


def build():
    sofa()
    drum()
    tom()
    cymbal()
    xylophone()
    maracas()
    piano()
    numbers()
    cassette()
    tv()
    radio()
    aquarium()
    pet()
    helicopter()
    camera()
    floor_toys()
    hammer_toy()
    more_toys()
    clock()
    lamp()
    train()
    jack()
    bookcase()
    bowl_pop_up()
    hanging_plant()


if __name__ == '__main__':
    build()
