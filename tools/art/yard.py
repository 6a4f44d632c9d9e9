#!/usr/bin/env python3
# Writes the yard's sprites (assets/sprites/rooms/yard/) in the conventions of gen.py: 100 px per
# world unit, each picture drawn around its pivot inside one translate, outlines a darker shade of
# the fill, one highlight at most. Palette: grass greens, warm soil, sky, sunflower, tomato
# (assets/ART.md, "The yard"). The background is kept as drawn. Run: python3 tools/art/yard.py
import math
from gen import write, P, C, E, R, pth, hl, f

WP = 4.0                      # things you pick up or tap
WS = 3.0                      # furniture
D = 'rooms/yard/'

WOOD, WOODL = '#e9b77e', '#a8743f'
SOIL, SOILL, SOILD = '#8a5a3b', '#5e3b25', '#6f4630'
LEAF, LEAFL = '#6cc56a', '#3e8e3f'
SUN, SUNL = '#f9c74f', '#c8952a'
TOM, TOML = '#f2735a', '#c4523c'
SKY, SKYL = '#5fb2dc', '#2f7fa3'
CREAM, CREAML = '#fffaf0', '#d8c9b4'
PINK, PINKL = '#ff9fbf', '#d0668c'


def soil_bed():
    # a raised wooden planter, 2.8 wide; its soil top at 1.0 above its pivot (the bottom centre)
    b = [R(-140, -100, 280, 100, 14, WOOD, WOODL, WS),
         E(0, -100, 132, 16, SOIL, SOILL, WS)]
    for x in (-90, -30, 30, 90):
        b.append(E(x, -102, 10, 4, SOILD))
    for x in (-70, 0, 70):
        b.append(P('M%s -88 L%s -8' % (f(x), f(x)), stroke=WOODL, sw=3))
    b.append(hl('M-124 -84 L-124 -20'))
    write(D + 'soil_bed.svg', 'A raised wooden planter full of dark soil; pivot at its bottom centre, the soil top 1.0 above it.',
          (-146, -122, 146, 4), b)


def plant():
    # pivot at its foot, 1.9 tall: a stem, leaves and a big sunflower
    b = [P('M0 0 Q-8 -90 0 -160', stroke=LEAFL, sw=12), P('M0 0 Q-8 -90 0 -160', stroke=LEAF, sw=7),
         P(pth(('M', 0, -60), ('Q', -60, -100, -80, -60), ('Q', -40, -40, 0, -60), 'Z'), LEAF, LEAFL, WS),
         P(pth(('M', 0, -100), ('Q', 60, -140, 80, -100), ('Q', 40, -80, 0, -100), 'Z'), LEAF, LEAFL, WS)]
    for i in range(10):
        a = math.radians(i * 36)
        b.append(E(math.cos(a) * 26, -160 + math.sin(a) * 26, 16, 16, SUN, SUNL, WS))
    b.append(C(0, -160, 20, '#8a5a3b', SOILL, WS))
    write(D + 'plant.svg', 'A sunflower on a leafy stem; pivot at its foot, 2.0 tall.', (-86, -206, 86, 4), b)


def seed_bag():
    b = [P(pth(('M', -55, 0), ('L', -60, -110), ('L', 60, -110), ('L', 55, 0), 'Z'), CREAM, CREAML, WP),
         P('M-60 -110 L-48 -124 L-36 -110 L-24 -124 L-12 -110 L0 -124 L12 -110 L24 -124 L36 -110 L48 -124 L60 -110', CREAM, CREAML, WP)]
    for i in range(8):
        a = math.radians(i * 45)
        b.append(E(math.cos(a) * 18, -55 + math.sin(a) * 18, 11, 11, SUN, SUNL, 2.5))
    b.append(C(0, -55, 12, SOIL, SOILL, 2.5))
    write(D + 'seed_bag.svg', 'A paper seed bag with a sunflower on it; pivot at its bottom centre, 1.25 tall.', (-66, -128, 66, 4), b)
    write(D + 'seed.svg', 'A big striped sunflower seed; pivot centre.', (-22, -30, 22, 30),
          [E(0, 0, 18, 26, '#5e3b25', '#3a2416', 3), P('M0 -22 L0 22', stroke=CREAM, sw=4)])


def bucket():
    b = [P(pth(('M', -60, -100), ('L', -48, 0), ('L', 48, 0), ('L', 60, -100), 'Z'), SKY, SKYL, WP),
         E(0, -100, 60, 12, '#a6ddf5', SKYL, WP),
         P('M-58 -100 Q0 -190 58 -100', stroke='#6b6b6b', sw=6),
         hl('M-40 -86 L-32 -14')]
    write(D + 'bucket.svg', 'A blue water bucket with its handle up; pivot at its bottom centre, 1.0 tall to its rim.', (-66, -196, 66, 4), b)
    write(D + 'drop.svg', 'A water drop; pivot centre.', (-14, -20, 14, 16),
          [P('M0 -18 Q12 0 10 6 A10 10 0 0 1 -10 6 Q-12 0 0 -18 Z', '#7fd0f5', SKYL, 2.5)])


def toys():
    write(D + 'ball.svg', 'A red and yellow beach ball; pivot centre, 1.2 across.', (-62, -62, 62, 62),
          [C(0, 0, 58, TOM, TOML, WP), P('M-58 0 Q0 -40 58 0 Q0 40 -58 0 Z', SUN, SUNL, 3), hl('M-30 -36 Q-16 -46 0 -48')])
    write(D + 'dog_bowl.svg', 'A pink dog bowl with a bone on it; pivot at its bottom centre, 0.5 tall.', (-66, -52, 66, 4),
          [P(pth(('M', -62, -44), ('Q', -56, 0, -40, 0), ('L', 40, 0), ('Q', 56, 0, 62, -44), 'Z'), PINK, PINKL, WP),
           E(0, -44, 62, 8, '#c98a5a', PINKL, 3),
           P('M-16 -22 L16 -22', stroke=CREAM, sw=8), C(-18, -25, 5, CREAM), C(-18, -19, 5, CREAM), C(18, -25, 5, CREAM), C(18, -19, 5, CREAM)])
    write(D + 'watering_can.svg', 'A sunflower-yellow watering can; pivot at its bottom centre.', (-70, -96, 96, 4),
          [R(-56, -80, 100, 80, 16, SUN, SUNL, WP), P('M44 -30 L90 -80', stroke=SUNL, sw=16), P('M44 -30 L90 -80', stroke=SUN, sw=10),
           P('M-56 -60 Q-90 -40 -56 -14', stroke=SUNL, sw=8)])


def road():
    b = [R(-1300, -30, 2600, 60, 0, '#b9b3ad'), P('M-1300 -30 L1300 -30 M-1300 30 L1300 30', stroke='#8f8a85', sw=4)]
    for x in range(-1280, 1300, 120):
        b.append(R(x, -4, 60, 8, 4, '#ffffff'))
    write(D + 'road.svg', 'A grey lane along the hills, dashed white; 26 x 0.6, pivot centre.', (-1300, -32, 1300, 32), b)


def cars():
    for name, body, line in (('car_red.svg', TOM, TOML), ('car_blue.svg', SKY, SKYL)):
        b = [P(pth(('M', -90, -10), ('L', -90, -50), ('Q', -88, -62, -70, -62), ('L', -40, -62), ('L', -20, -100),
                   ('L', 40, -100), ('L', 64, -62), ('L', 80, -62), ('Q', 92, -60, 92, -40), ('L', 92, -10), 'Z'), body, line, WP),
             P(pth(('M', -12, -66), ('L', 2, -90), ('L', 20, -90), ('L', 20, -66), 'Z'), '#d8f1fb', line, 3),
             P(pth(('M', 28, -66), ('L', 28, -90), ('L', 38, -90), ('L', 52, -66), 'Z'), '#d8f1fb', line, 3),
             C(84, -44, 6, SUN)]
        write(D + name, 'A round toy car facing right, without its wheels; pivot at its centre bottom, 1.8 long.', (-96, -106, 98, -4), b)
    write(D + 'tyre.svg', 'A black tyre with a grey hub and one spoke, so it is seen to spin; pivot centre, 0.4 across.', (-22, -22, 22, 22),
          [C(0, 0, 19, '#3b3b3b', '#1f1f1f', 3), C(0, 0, 8, '#cfcfcf'), P('M0 -8 L0 8', stroke='#7a7a7a', sw=3)])


def cloud():
    write(D + 'cloud.svg', 'A fluffy white cloud drifting across; pivot centre, 2.2 wide.', (-112, -52, 112, 40),
          [E(0, 10, 100, 28, '#ffffff'), C(-40, -4, 34, '#ffffff'), C(16, -18, 42, '#ffffff'), C(60, 4, 28, '#ffffff')])


def swing():
    # the A-frame: pivot at its bottom centre, the top bar 4.4 above it
    b = [P('M-170 0 L-120 -440 M-70 0 L-120 -440 M170 0 L120 -440 M70 0 L120 -440', stroke=WOODL, sw=22),
         P('M-170 0 L-120 -440 M-70 0 L-120 -440 M170 0 L120 -440 M70 0 L120 -440', stroke=WOOD, sw=15),
         R(-150, -452, 300, 24, 12, TOM, TOML, WS)]
    write(D + 'swing_frame.svg', 'A wooden A-frame with a tomato-red top bar; pivot at its bottom centre, the bar 4.4 above it.', (-184, -458, 184, 6), b)
    # the ropes and the seat: pivot at the top where they hang from the bar, the seat 3.5 below
    b = [P('M-60 0 L-60 345 M60 0 L60 345', stroke='#c8a27a', sw=6), P('M-60 0 L-60 345 M60 0 L60 345', stroke='#f3e6cf', sw=3),
         R(-80, 334, 160, 26, 10, SUN, SUNL, WP), hl('M-66 342 L40 342')]
    write(D + 'swing_seat.svg', 'The swing: two ropes and a sunflower-yellow seat; pivot at the top, the seat 3.35 to 3.6 below.', (-86, -4, 86, 364), b)


def toy_box():
    b = [R(-80, -110, 160, 110, 14, TOM, TOML, WP), R(-90, -124, 180, 26, 10, SUN, SUNL, WP),
         C(0, -55, 22, SUN, SUNL, 3), hl('M-66 -96 L-66 -20')]
    write(D + 'toy_box.svg', 'A tomato-red toy box with a sunflower lid; pivot at its bottom centre, 1.25 tall.', (-96, -130, 96, 4), b)
    write(D + 'frisbee.svg', 'A sky-blue frisbee, seen from the side; pivot centre, 1.2 wide.', (-62, -22, 62, 22),
          [E(0, 0, 58, 18, SKY, SKYL, WP), E(0, -4, 36, 8, '#a6ddf5')])
    write(D + 'spade.svg', 'A little sunflower-yellow garden spade; pivot centre, 1.2 long.', (-62, -26, 62, 26),
          [P('M-58 0 L10 0', stroke=WOODL, sw=12), P('M-58 0 L10 0', stroke=WOOD, sw=7),
           P(pth(('M', 10, -22), ('L', 40, -22), ('Q', 60, 0, 40, 22), ('L', 10, 22), 'Z'), SUN, SUNL, WP)])


def sprinkler():
    b = [E(0, -8, 56, 12, '#8fd3a0', LEAFL, 3), R(-10, -80, 20, 72, 8, '#b9b3ad', '#8f8a85', WP),
         E(0, -86, 34, 14, SKY, SKYL, WP), C(0, -100, 10, SUN, SUNL, 3)]
    write(D + 'sprinkler.svg', 'A garden sprinkler on a green base, its blue head with a sunflower knob; pivot at its bottom centre, 1.1 tall.', (-60, -112, 60, 4), b)


def birdhouse():
    for name, bird in (('birdhouse.svg', False), ('birdhouse_bird.svg', True)):
        b = [P('M0 -250 L0 0', stroke=WOODL, sw=12), P('M0 -250 L0 0', stroke=WOOD, sw=7),
             R(-60, -330, 120, 100, 10, SKY, SKYL, WS), P('M-76 -326 L0 -390 L76 -326 Z', TOM, TOML, WS),
             C(0, -284, 20, '#2f3a74')]
        if bird:
            b += [C(26, -290, 26, SUN, SUNL, WP), C(34, -298, 5, '#2f3a74'), P('M50 -292 L64 -286 L50 -280 Z', TOM, TOML, 2)]
        write(D + name, 'A sky-blue birdhouse on a post' + (', its yellow bird looking out' if bird else '') + '; pivot at the post\'s foot, the house 2.3 to 3.9 up.', (-82, -396, 94, 4), b)


def tulips():
    for colour, fill, line in (('red', TOM, TOML), ('pink', PINK, PINKL), ('yellow', SUN, SUNL)):
        stem = [P('M0 0 L0 -80', stroke=LEAFL, sw=9), P('M0 0 L0 -80', stroke=LEAF, sw=5),
                P(pth(('M', 0, -20), ('Q', -36, -40, -30, -66), ('Q', -10, -44, 0, -20), 'Z'), LEAF, LEAFL, 3)]
        bud = stem + [E(0, -92, 14, 22, fill, line, WP)]
        bloom = stem + [P(pth(('M', -30, -112), ('L', -16, -92), ('L', 0, -116), ('L', 16, -92), ('L', 30, -112),
                              ('Q', 34, -70, 0, -70), ('Q', -34, -70, -30, -112), 'Z'), fill, line, WP),
                        C(0, -88, 6, SUN if colour != 'yellow' else TOM)]
        write(D + 'tulip_%s_bud.svg' % colour, 'A %s tulip still in bud; pivot at its foot, 1.2 tall.' % colour, (-40, -120, 40, 4), bud)
        write(D + 'tulip_%s.svg' % colour, 'A %s tulip in bloom; pivot at its foot, 1.2 tall.' % colour, (-40, -120, 40, 4), bloom)


def build():
    soil_bed()
    plant()
    seed_bag()
    bucket()
    toys()
    road()
    cars()
    cloud()
    swing()
    toy_box()
    sprinkler()
    birdhouse()
    tulips()


if __name__ == '__main__':
    build()
