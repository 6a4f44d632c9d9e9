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
    # a tall raised planter, 2.8 wide, standing at the front of the lawn: its soil top 1.0 above its
    # pivot, its front reaching 1.95 below it, to the picture's bottom, so nothing stands before it
    b = [R(-140, -100, 280, 295, 14, WOOD, WOODL, WS),
         E(0, -100, 132, 16, SOIL, SOILL, WS)]
    for x in (-90, -30, 30, 90):
        b.append(E(x, -102, 10, 4, SOILD))
    for y in (-10, 80, 170):
        b.append(P('M-136 %s L136 %s' % (y, y), stroke=WOODL, sw=3))
    for x in (-70, 0, 70):
        b.append(P('M%s -84 L%s -14 M%s 4 L%s 74 M%s 94 L%s 164' % ((f(x + 20), f(x + 20)) * 3), stroke=WOODL, sw=2.5))
    b.append(hl('M-124 -84 L-124 150'))
    write(D + 'soil_bed.svg', 'A tall raised wooden planter full of dark soil; pivot at its back bottom centre, the soil top 1.0 above it and its front reaching 1.95 below.',
          (-146, -122, 146, 197), b)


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
    # what is in front of a rider: the ropes' lower ends and the seat's front edge, across the lap
    b = [P('M-60 250 L-60 345 M60 250 L60 345', stroke='#c8a27a', sw=6), P('M-60 250 L-60 345 M60 250 L60 345', stroke='#f3e6cf', sw=3),
         R(-84, 330, 168, 22, 10, SUN, SUNL, WP), hl('M-70 337 L44 337')]
    write(D + 'swing_front.svg', 'The swing\'s ropes and seat edge in front of its rider; pivot at the top where the ropes hang, as the seat\'s.', (-90, 246, 90, 356), b)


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

BROWN, BROWNL = '#d9a066', '#9a6436'
CREAMD = '#f4e4c8'
SAND, SANDL = '#f6dc9a', '#c9a65a'
STONE, STONEL = '#c9d3da', '#8a98a3'
PLUM = '#3d2c47'


def porch():
    # a raised wooden deck at the yard's right end, its top 2.71 above the lawn (the bowl's foot),
    # a slatted skirt and front steps up the middle; pivot at the bottom centre, 3.0 wide
    top = -271
    b = [R(-144, top + 24, 288, -top - 24, 4, '#f3d2a4', WOODL, WS)]
    for x in range(-120, 140, 24):
        b.append(P('M%s -4 L%s %s' % (x, x, top + 28), stroke=WOODL, sw=2.5, extra='stroke-opacity="0.5"'))
    b.append(R(-144, top + 24, 288, -top - 24, 4, stroke=WOODL, sw=WS))
    for x in (-150, 128):
        b.append(R(x, top + 20, 22, -top - 20, 6, WOOD, WOODL, WS))
    for i in range(5):
        y = -i * 52
        b.append(R(-60 + i * 4, y - 52, 120 - i * 8, 52, 6, WOOD, WOODL, WS))
        b.append(P('M%s %s L%s %s' % (-54 + i * 4, y - 46, 54 - i * 4, y - 46), stroke='#ffffff', sw=3, extra='stroke-opacity="0.4"'))
    b.append(R(-156, top, 312, 30, 8, WOOD, WOODL, WS))
    for x in (-104, -52, 0, 52, 104):
        b.append(P('M%s %s L%s %s' % (x, top + 4, x, top + 26), stroke=WOODL, sw=2.5))
    b.append(hl('M-146 %s L146 %s' % (top + 8, top + 8)))
    write(D + 'porch.svg', 'A raised wooden deck with a slatted skirt and front steps; pivot at its bottom centre, its top 2.71 above it.', (-162, top - 6, 162, 4), b)
    # the dog's kennel on the deck: pivot at its bottom centre, 1.5 tall
    b = [R(-70, -100, 140, 100, 8, TOM, TOML, WS), P('M-86 -96 L0 -160 L86 -96 Z', SKY, SKYL, WS),
         P('M-30 0 L-30 -50 Q0 -84 30 -50 L30 0 Z', '#5e3b25', SOILL, WS), hl('M-58 -86 L-58 -14')]
    write(D + 'kennel.svg', 'A tomato-red kennel with a sky-blue roof; pivot at its bottom centre, 1.6 tall.', (-92, -166, 92, 4), b)


def dog():
    # sitting, facing left towards its bowl; pivot at its bottom centre, 1.3 tall
    for name, happy in (('dog.svg', False), ('dog_happy.svg', True)):
        tail = 'M44 -30 Q96 -40 92 -92' if happy else 'M44 -20 Q84 -14 96 -34'
        b = [P(tail, stroke=BROWNL, sw=16), P(tail, stroke=BROWN, sw=10),
             E(14, -46, 46, 46, BROWN, BROWNL, WP),
             E(-8, -8, 22, 10, BROWN, BROWNL, 3), E(36, -8, 22, 10, BROWN, BROWNL, 3),
             R(-28, -84, 52, 12, 6, TOM, TOML, 3),
             C(-18, -102, 36, BROWN, BROWNL, WP), E(-46, -94, 22, 16, CREAMD, BROWNL, 3),
             C(-62, -98, 7, PLUM)]
        ear = 'M0 -126 Q22 -128 20 -88 Q6 -92 0 -126 Z' if not happy else 'M0 -126 Q30 -150 28 -112 Q12 -110 0 -126 Z'
        b.append(P(ear, '#a8743f', BROWNL, 3))
        if happy:
            b += [P('M-36 -112 Q-28 -120 -20 -112', stroke=PLUM, sw=4), P('M-52 -86 Q-44 -66 -36 -84 Z', PINK, PINKL, 2.5)]
        else:
            b += [C(-28, -114, 6, PLUM)]
        b.append(hl('M-10 -126 Q4 -132 14 -124'))
        write(D + name, 'A tan dog sitting, facing left' + (', wagging its tail, its tongue out' if happy else '') + '; pivot at its bottom centre, 1.3 tall.',
              (-72, -142, 104, 4), b)


def dog_food():
    b = [P(pth(('M', -52, 0), ('L', -58, -116), ('L', 58, -116), ('L', 52, 0), 'Z'), SKY, SKYL, WP),
         P('M-58 -116 L-46 -130 L-34 -116 L-22 -130 L-10 -116 L2 -130 L14 -116 L26 -130 L38 -116 L50 -130 L58 -116', SKY, SKYL, WP),
         P('M-22 -60 L22 -60', stroke=CREAM, sw=12), C(-24, -65, 8, CREAM), C(-24, -55, 8, CREAM), C(24, -65, 8, CREAM), C(24, -55, 8, CREAM),
         hl('M-40 -100 L-36 -16')]
    write(D + 'food_bag.svg', 'A sky-blue bag of dog food with a bone on it; pivot at its bottom centre, 1.3 tall.', (-64, -134, 64, 4), b)
    # round, so it looks the same poured upside down out of the bag
    b = [E(0, 0, 50, 18, '#b8743f', '#7a4a24', 3)]
    for x, y in ((-32, -2), (-14, -8), (6, -10), (26, -4), (-4, 6), (16, 6), (-22, 8), (36, 4)):
        b.append(E(x, y, 8, 6, '#8a5a2b', '#5e3b25', 2))
    write(D + 'kibble.svg', 'A round heap of dog kibble, the same either way up; pivot centre, where it meets the bowl\'s rim.', (-54, -22, 54, 22), b)


def seesaw():
    # the stand: pivot at its bottom centre, the board's pivot 0.9 above it
    b = [P('M-48 0 Q-40 -20 -12 -84 Q0 -96 12 -84 Q40 -20 48 0 Z', TOM, TOML, WS), C(0, -86, 11, SUN, SUNL, 3)]
    write(D + 'seesaw_stand.svg', 'The seesaw\'s tomato-red stand; pivot at its bottom centre, the board turning 0.9 above it.', (-54, -102, 54, 4), b)
    # the board: pivot at its middle, where it turns on the stand; seats 1.45 out each side
    b = [R(-180, -10, 360, 20, 10, SUN, SUNL, WP), hl('M-166 -3 L166 -3')]
    write(D + 'seesaw_board.svg', 'The seesaw\'s sunflower-yellow board; pivot at its middle, 3.6 long.', (-186, -14, 186, 14), b)
    # in front of the riders: each seat's pad and the handle before it
    b = []
    for x in (-145, 145):
        hx = x + (34 if x < 0 else -34)
        b += [P('M%s -6 L%s -70' % (hx, hx), stroke=SKYL, sw=10), P('M%s -6 L%s -70' % (hx, hx), stroke=SKY, sw=6),
              R(hx - 12, -78, 24, 12, 6, TOM, TOML, 2.5), R(x - 34, -16, 68, 16, 7, SKY, SKYL, 3)]
    write(D + 'seesaw_seats.svg', 'The seesaw\'s two blue seat pads and red-tipped handles, drawn in front of the riders; pivot at the board\'s middle.', (-184, -82, 184, 4), b)


def sandpit():
    for name, castle in (('sandpit.svg', False), ('sandpit_castle.svg', True)):
        b = [R(-125, -60, 250, 60, 12, WOOD, WOODL, WS), E(0, -58, 116, 16, SAND, SANDL, WS)]
        for x in (-70, 20, 80):
            b.append(E(x, -60, 8, 3, SANDL))
        if castle:
            b += [R(-40, -130, 80, 70, 4, SAND, SANDL, WP), R(-56, -150, 30, 90, 4, SAND, SANDL, WP), R(26, -150, 30, 90, 4, SAND, SANDL, WP),
                  P('M-56 -150 L-56 -160 L-46 -160 L-46 -150 M-36 -150 L-36 -160 L-26 -160 L-26 -150', SAND, SANDL, 3),
                  P('M26 -150 L26 -160 L36 -160 L36 -150 M46 -150 L46 -160 L56 -160 L56 -150', SAND, SANDL, 3),
                  P('M-10 -60 L-10 -84 Q0 -96 10 -84 L10 -60 Z', SANDL), P('M41 -150 L41 -186', stroke=WOODL, sw=3),
                  P('M41 -186 L64 -178 L41 -170 Z', TOM, TOML, 2)]
        b.append(hl('M-110 -18 L110 -18'))
        write(D + name, 'A low wooden sandpit full of sand' + (' with a sandcastle in it' if castle else '') + '; pivot at its bottom centre, 2.5 wide.',
              (-131, -192, 131, 4), b)
    b = [P(pth(('M', -40, -70), ('L', -32, 0), ('L', 32, 0), ('L', 40, -70), 'Z'), PINK, PINKL, WP),
         E(0, -70, 40, 9, '#ffd0e0', PINKL, 3), P('M-38 -70 Q0 -126 38 -70', stroke=PINKL, sw=5), hl('M-26 -58 L-20 -12')]
    write(D + 'sand_pail.svg', 'A little pink sand pail with its handle up; pivot at its bottom centre, 0.7 tall to its rim.', (-46, -124, 46, 4), b)


def wheelbarrow():
    b = [P('M-90 -30 L-40 -12 M-90 -30 L-96 -38', stroke=WOODL, sw=10), P('M-90 -30 L-40 -12', stroke=WOOD, sw=6),
         P('M-20 -20 L-20 0 M30 -20 L40 0', stroke='#6b6b6b', sw=6),
         P(pth(('M', -60, -82), ('L', 80, -82), ('L', 50, -20), ('L', -40, -20), 'Z'), LEAF, LEAFL, WP),
         C(60, -18, 20, '#3b3b3b', '#1f1f1f', 3), C(60, -18, 7, '#cfcfcf'), hl('M-44 -72 L66 -72')]
    write(D + 'wheelbarrow.svg', 'A green wheelbarrow with a black wheel, its handles to the left; pivot at its bottom centre, 1.8 long.', (-104, -88, 84, 4), b)


def bird_bath():
    for name, bird in (('bird_bath.svg', False), ('bird_bath_bird.svg', True)):
        b = [E(0, -6, 40, 10, STONE, STONEL, WS), R(-14, -100, 28, 94, 8, STONE, STONEL, WS),
             P('M-62 -110 Q0 -80 62 -110 Z', STONE, STONEL, WS), E(0, -110, 62, 12, '#a6ddf5', STONEL, WS)]
        if bird:
            b += [E(6, -128, 26, 20, SKY, SKYL, WP), C(-18, -142, 15, SKY, SKYL, WP), C(-22, -146, 3.5, PLUM),
                  P('M-32 -142 L-44 -138 L-32 -134 Z', SUN, SUNL, 2), P('M20 -134 Q44 -150 46 -128 Z', '#a6ddf5', SKYL, 2.5),
                  C(-46, -118, 5, '#a6ddf5'), C(52, -120, 5, '#a6ddf5'), C(-54, -132, 4, '#a6ddf5'), C(60, -136, 4, '#a6ddf5')]
        write(D + name, 'A grey stone bird bath' + (', a blue bird splashing in it' if bird else '') + '; pivot at its bottom centre, 1.2 tall.',
              (-66, -166, 66, 4), b)


def hose_reel():
    b = [R(-50, -14, 100, 14, 6, '#8f8a85', '#6b6b6b', WS), P('M-44 -14 L-30 -100 M44 -14 L30 -100', stroke='#6b6b6b', sw=8),
         C(0, -70, 42, LEAF, LEAFL, WP)]
    for r in (32, 22, 12):
        b.append(C(0, -70, r, stroke=LEAFL, sw=3))
    b += [P('M40 -74 Q70 -80 70 -40 Q70 -10 90 -10', stroke=LEAFL, sw=10), P('M40 -74 Q70 -80 70 -40 Q70 -10 90 -10', stroke=LEAF, sw=6),
          R(84, -20, 26, 18, 6, SUN, SUNL, 3), C(0, -70, 8, SUN, SUNL, 3)]
    write(D + 'hose_reel.svg', 'A green garden hose wound on its reel, its yellow nozzle on the grass; pivot at its bottom centre, 1.2 tall.',
          (-56, -118, 116, 4), b)


def washing_line():
    # the line between two poles 3.2 apart; pivot at the left pole's foot
    b = [P('M0 0 L0 -440 M320 0 L320 -440', stroke=WOODL, sw=14), P('M0 0 L0 -440 M320 0 L320 -440', stroke=WOOD, sw=9),
         P('M0 -420 Q160 -396 320 -420', stroke='#8f8a85', sw=3)]
    write(D + 'washing_poles.svg', 'Two wooden washing-line poles and the line between; pivot at the left pole\'s foot, 4.4 tall.', (-10, -446, 330, 4), b)
    # the washing, pegged along the line; pivot at the line's middle
    for name, wind in (('washing.svg', False), ('washing_wind.svg', True)):
        sk = 14 if wind else 0
        b = []
        shirt = pth(('M', -130, 0), ('L', -70, 0), ('L', -62 + sk, 24), ('L', -70 + sk, 30), ('L', -72 + sk, 84),
                    ('L', -128 + sk, 84), ('L', -130 + sk, 30), ('L', -138 + sk, 24), 'Z')
        b.append(P(shirt, TOM, TOML, WP))
        sock = pth(('M', -40, 0), ('L', -20, 0), ('L', -18 + sk, 46), ('L', -2 + sk * 1.4, 56), ('L', -8 + sk * 1.4, 68), ('L', -40 + sk, 56), 'Z')
        b.append(P(sock, SUN, SUNL, WP))
        dress = pth(('M', 10, 0), ('L', 60, 0), ('L', 62 + sk, 30), ('L', 84 + sk * 1.5, 90), ('L', -12 + sk * 1.5, 90), ('L', 8 + sk, 30), 'Z')
        b.append(P(dress, PINK, PINKL, WP))
        towel = pth(('M', 90, 0), ('L', 140, 0), ('L', 142 + sk * 1.5, 80), ('L', 92 + sk * 1.5, 80), 'Z')
        b += [P(towel, SKY, SKYL, WP), P('M%s 64 L%s 64' % (f(94 + sk * 1.3), f(140 + sk * 1.3)), stroke=CREAM, sw=5)]
        for x in (-124, -76, -36, -24, 16, 54, 96, 134):
            b.append(R(x - 4, -8, 8, 16, 3, CREAM, CREAML, 2))
        write(D + name, 'Washing pegged on the line' + (', blown by the wind' if wind else '') + '; pivot at the middle of the line, 0.9 below it.',
              (-142, -12, 172, 94), b)


def gnome():
    for name, wave in (('gnome.svg', False), ('gnome_wave.svg', True)):
        b = [E(0, -30, 34, 30, SKY, SKYL, WP), E(-14, -4, 14, 6, WOODL), E(14, -4, 14, 6, WOODL),
             P('M-26 -50 Q0 -20 26 -50 L20 -70 Q0 -50 -20 -70 Z', CREAM, CREAML, 3),
             C(0, -74, 20, '#ffd7b5', '#d19a72', 3), C(-7, -76, 3, PLUM), C(7, -76, 3, PLUM), E(0, -68, 6, 5, '#ff8fb8'),
             P('M-26 -84 Q-10 -160 24 -130 L26 -84 Z', TOM, TOML, WP)]
        if wave:
            b += [P('M28 -46 Q52 -62 48 -98', stroke=SKYL, sw=14), P('M28 -46 Q52 -62 48 -98', stroke=SKY, sw=9), C(48, -102, 8, '#ffd7b5', '#d19a72', 2.5)]
        else:
            b += [P('M28 -46 Q40 -30 32 -14', stroke=SKYL, sw=14), P('M28 -46 Q40 -30 32 -14', stroke=SKY, sw=9)]
        write(D + name, 'A garden gnome in a tomato-red hat' + (', waving' if wave else '') + '; pivot at its bottom centre, 1.3 tall.', (-40, -146, 60, 4), b)


def letterbox():
    for name, open_ in (('letterbox.svg', False), ('letterbox_open.svg', True)):
        b = [P('M0 0 L0 -120', stroke=WOODL, sw=14), P('M0 0 L0 -120', stroke=WOOD, sw=9),
             R(-50, -170, 100, 56, 24, SKY, SKYL, WP), P('M-50 -120 L50 -120', stroke=SKYL, sw=3)]
        if open_:
            b += [R(-30, -204, 56, 38, 4, CREAM, CREAML, 3), P('M-30 -204 L-2 -182 L26 -204', stroke=CREAML, sw=2.5),
                  C(14, -194, 5, TOM), P('M54 -160 L54 -210', stroke=TOML, sw=5), R(54, -214, 26, 16, 3, TOM, TOML, 2.5)]
        else:
            b += [P('M54 -150 L54 -170', stroke=TOML, sw=5), R(54, -154, 26, 14, 3, TOM, TOML, 2.5)]
        write(D + name, 'A sky-blue letterbox on a post' + (', its flag up and a letter out' if open_ else ', its flag down') + '; pivot at the post\'s foot, 1.7 tall.',
              (-56, -220, 86, 4), b)


def butterfly():
    for name, open_ in (('butterfly.svg', True), ('butterfly_closed.svg', False)):
        if open_:
            b = [E(-24, -12, 24, 18, PINK, PINKL, WP), E(24, -12, 24, 18, PINK, PINKL, WP), E(-18, 14, 16, 12, SUN, SUNL, 3), E(18, 14, 16, 12, SUN, SUNL, 3)]
        else:
            b = [E(-8, -14, 10, 24, PINK, PINKL, WP), E(8, -14, 10, 24, PINK, PINKL, WP)]
        b += [E(0, 0, 6, 22, PLUM), P('M-2 -20 Q-10 -34 -16 -36 M2 -20 Q10 -34 16 -36', stroke=PLUM, sw=2.5)]
        write(D + name, 'A pink butterfly, its wings ' + ('open' if open_ else 'folded') + '; pivot centre.', (-50, -40, 50, 30), b)


def small_toys():
    write(D + 'duck.svg', 'A yellow rubber duck; pivot at its bottom centre, 0.7 tall.', (-52, -74, 52, 4),
          [P('M-46 -30 Q-46 0 -10 0 L30 0 Q50 0 48 -26 Q30 -18 10 -30 Z', SUN, SUNL, WP), C(14, -46, 22, SUN, SUNL, WP),
           P('M34 -48 L50 -42 L34 -36 Z', TOM, TOML, 2.5), C(20, -52, 4, PLUM), hl('M-30 -20 Q-10 -12 8 -18')])
    write(D + 'sun_hat.svg', 'A straw sun hat with a tomato-red band; pivot centre, 1.2 wide.', (-62, -30, 62, 22),
          [E(0, 10, 58, 12, '#f3d58a', '#c29a44', WP), P('M-32 8 Q-30 -28 0 -28 Q30 -28 32 8 Z', '#f3d58a', '#c29a44', WP),
           P('M-31 0 Q0 6 31 0', stroke=TOM, sw=7)])
    write(D + 'toy_truck.svg', 'A little sunflower-yellow toy truck with a sky-blue tipper; pivot at its bottom centre, 1.2 long.', (-64, -66, 64, 4),
          [R(-58, -50, 70, 32, 6, SKY, SKYL, WP), R(12, -62, 44, 44, 8, SUN, SUNL, WP), R(24, -56, 22, 16, 4, '#d8f1fb', SUNL, 2.5),
           C(-36, -14, 14, '#3b3b3b', '#1f1f1f', 3), C(34, -14, 14, '#3b3b3b', '#1f1f1f', 3), C(-36, -14, 5, '#cfcfcf'), C(34, -14, 5, '#cfcfcf')])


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
    porch()
    dog()
    dog_food()
    seesaw()
    sandpit()
    wheelbarrow()
    bird_bath()
    hose_reel()
    washing_line()
    gnome()
    letterbox()
    butterfly()
    small_toys()


if __name__ == '__main__':
    build()
