#!/usr/bin/env python3
# Writes assets/scenes/kitchen.json, the kitchen ("2-Kitchen"), from the layout below: every prop's
# place, the areas each thing may be put in, and the long lists (every mouth and hand, every plate
# and shelf) written once here rather than copied by hand into forty objects.
#   python3 tools/art/kitchen_scene.py
import json, os

OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), 'assets', 'scenes', 'kitchen.json')
S = 'sprites/rooms/kitchen/'
KIT = 'sounds/kit/'
ROOM = 'sounds/rooms/kitchen/'

FLOOR = -3.3      # where the furniture's feet stand
COUNTER = -1.1    # the counters' tops
TABLE = -1.54     # the table's top
BAR = 'Main Camera/Character Bar/'
CHARS = [('P0', 'Girl'), ('P1', 'Boy'), ('P2', 'Grandmother'), ('P3', 'Toddler')]
MOUTHS = [BAR + '%s/%s/Body/Head/MouthArea' % c for c in CHARS]
HANDS = [BAR + '%s/%s/Body/%s' % (p, n, h) for p, n in CHARS for h in ('LeftArm_3/LeftHand', 'RightArm_3/RightHand')]
DISHES = ['Plate Left', 'Plate Right', 'Tea Tray', 'Fridge Top Shelf', 'Fridge Bottom Shelf', 'Cupboard Left Shelf',
          'Cupboard Right Shelf', 'Coin Dish', 'Trash', 'Pantry Shelf']
SEATS = ['Chair Left', 'Chair Right', 'High Chair']
FOOD_AREAS = MOUTHS + HANDS + DISHES

sortables = []   # what the room's ground sort keeps in depth order
draggables = []  # what the pop-ups block
tappables = []


def pos(x, y):
    return [round(x, 3), round(y, 3)]


def sr(sprite, order, layer='Default', extra=None):
    c = {'type': 'SpriteRenderer', 'sprite': S + sprite if not sprite.startswith('sprites/') else sprite,
         'sortingLayerName': layer, 'sortingOrder': order}
    if extra:
        c.update(extra)
    return c


def box(w, h, ox=0, oy=0, **extra):
    c = {'type': 'BoxCollider2D', 'size': [w, h]}
    if ox or oy:
        c['offset'] = [round(ox, 3), round(oy, 3)]
    c.update(extra)
    return c


def obj(name, p=None, comps=None, children=None, **keys):
    o = {'name': name}
    o.update(keys)
    if p is not None:
        o['position'] = pos(*p)
    if comps:
        o['components'] = comps
    if children:
        o['children'] = children
    return o


def area(points, order, layer='Default_Layer', sounds=(KIT + 'place_plate.wav',), manual=True, **extra):
    c = {'type': 'PlacingObjectData', 'isManualMode': manual, 'sortingOrderOfPlacingObject': order,
         'sortingLayerNameOfPlacingObject': layer, 'arrayOfPoints': points, 'arrayOfObjectPlacedSounds': list(sounds)}
    c.update(extra)
    return c


def food(name, sprite, p, areas=None, on_ground=False, order=0, layer='Default_Layer', active=None, size=(1.25, 1.2), offset=(0, 0)):
    """A solid food of the kitchen's own: eaten by a mouth, gone for good."""
    o = obj(name, p, [
        {'type': 'Interactable', 'isOnGround': on_ground, 'initSortingLayer': layer,
         'arrayOfAreasToCollideWith': areas or FOOD_AREAS, 'tappingSound': KIT + 'tap.wav'},
        {'type': 'IsGlassCheck', 'isCheckGlass': True},
        {'type': 'SortOrderScript'},
        box(size[0], size[1], *offset),
        sr(sprite, order, layer)])
    if active is not None:
        o['active'] = active
    return o


def template(kind, p=None, name=None, areas=None, more=None, on_ground=None, **keys):
    inside = {'.#Interactable': {'arrayOfAreasToCollideWith': areas or FOOD_AREAS, 'tappingSound': KIT + 'tap.wav'}}
    if on_ground is not None:
        inside['.#Interactable']['isOnGround'] = on_ground
    if more:
        inside.update(more)
    o = {'include': 'scenes/templates/props/%s.json' % kind}
    if name:
        o['name'] = name
    if p is not None:
        o['position'] = pos(*p)
    o.update(keys)
    o['inside'] = inside
    return o


def seat(name, x, sprite='chair.svg', size=(1.5, 1.9, 0, 1.55), height=1.32):
    # a chair's seat: one point on its cushion that sits a character down
    sortables.append(name)
    return obj(name, (x, FLOOR), [
        area([name + '/Seat'], 380, sounds=(KIT + 'place_soft.wav',), clipToPlay='animations/characters/girl/sitting.anim.json'),
        box(*size),
        sr(sprite, 2)], [obj('Seat', (0, height))])


def build():
    objs = []
    inside = {
        'Main Camera#Camera': {'backgroundColor': '#fff0c2'},
        'Hub#MainScript': {'bgTransform': 'Background'},
        # Nearly everything here is put down on the counters and the table, above the height where
        # the drag shrinks things: without the shrink, nothing a child puts down ends smaller.
        'Hub#ItemMover': {'minScaling': 1},
    }
    for p, n in CHARS:
        inside[BAR + '%s/%s#CharacterManager' % (p, n)] = {'arrayOfAreasToCollideWith': SEATS}
    room = {'include': 'scenes/templates/rooms/room_base.json', 'inside': inside}
    objs.append(room)

    objs.append(obj('Background', None, [sr('background.svg', -100)]))
    # the floor band: a thing let go on it stays, one let go above it falls onto it
    objs.append(obj('Floor', (0, -3.6), [box(36, 1.4, 0, -0.2)], tag='Ground'))

    # ---------------------------------------------------------------- the left end: the stove and the pantry shelf
    vx = -14.1
    objs.append(obj('Stove', (vx, FLOOR), [sr('stove.svg', 3)], [obj('Top', (0, 2.15), [box(2.5, 0.1)], tag='Ground')]))
    # the burners' flames, lit by the knob, with the pot simmering for as long as they burn
    objs.append(obj('Stove Flame', (vx, COUNTER), [sr('stove_flame.svg', 5)], active=False))
    objs.append(obj('Stove Knob', (vx, -1.6), [
        {'type': 'SwitcherObject', 'arrayOfToTurnOn': ['Stove Flame'], 'tappingSound': KIT + 'switch_on.wav',
         'loopingSound': ROOM + 'simmer_loop.wav'},
        {'type': 'SortOrderScript'}, box(1.3, 0.8), sr('stove_knob.svg', 6)]))
    tappables.append('Stove Knob')
    # the oven's door: a tap lights its window, a pie baking inside; the next darkens it
    objs.append(obj('Oven', (vx, -2.6), [
        {'type': 'StateChangerObject', 'isSpriteBased': True, 'arrayOfSpritesToChangeWith': [S + 'oven_lit.svg', S + 'oven_dark.svg'],
         'tappingSound': KIT + 'switch_on.wav'},
        {'type': 'SortOrderScript'}, box(2.3, 1.46, 0, 0.07), sr('oven_dark.svg', 4)]))
    tappables.append('Oven')
    # the pot and the pan on the burners: a child cooks, carries them to the sink, the table, the bin
    pans = ['Stove Top', 'Sink', 'Dish Rack', 'Plate Left', 'Plate Right', 'Tea Tray', 'Trash'] + HANDS
    objs.append(obj('Stove Top', (vx, COUNTER), [area(['Stove Top/P0', 'Stove Top/P1'], 12, sounds=(ROOM + 'pot_clang.wav',)),
                                                  box(2.5, 0.9, 0, 0.4)], [
        obj('P0', (-0.62, 0.44), children=[obj('Pot', (0, 0), [
            {'type': 'Interactable', 'isOnGround': False, 'initSortingLayer': 'Default_Layer',
             'arrayOfAreasToCollideWith': pans, 'tappingSound': KIT + 'tap.wav'},
            {'type': 'SortOrderScript'}, box(1.35, 1.12, 0, 0.11), sr('pot.svg', 12, 'Default_Layer')])]),
        obj('P1', (0.62, 0.22), children=[obj('Pan', (0, 0), [
            {'type': 'Interactable', 'isOnGround': False, 'initSortingLayer': 'Default_Layer',
             'arrayOfAreasToCollideWith': pans, 'tappingSound': KIT + 'tap.wav'},
            {'type': 'SortOrderScript'}, box(1.86, 0.8, 0.31, 0), sr('pan.svg', 12, 'Default_Layer')])])]))
    for name in ('Stove Top/P0/Pot', 'Stove Top/P1/Pan'):
        draggables.append(name)
        sortables.append(name)
    # the pantry shelf over the stove: a banana, a pear and a yoghurt, and a place for any food
    objs.append(obj('Pantry Shelf', (vx, 1.3), [area(['Pantry Shelf/P0', 'Pantry Shelf/P1', 'Pantry Shelf/P2'], 14, sounds=(KIT + 'place_wood.wav',)),
                                              box(3.4, 1.2, 0, 0.55), sr('shelf.svg', 4)], [
        obj('P%d' % i, (x, 0.42), children=[food(n, sp, (0, 0), order=14)])
        for i, (x, n, sp) in enumerate(((-1.0, 'Banana', 'banana.svg'), (0, 'Pear', 'pear.svg'), (1.0, 'Yoghurt', 'yoghurt.svg')))], scale=[1.1, 1]))
    for n in ('Banana', 'Pear', 'Yoghurt'):
        draggables.append('Pantry Shelf/P%d/%s' % (('Banana', 'Pear', 'Yoghurt').index(n), n))
    # the high chair in the corner, the littlest one's seat by the stove
    objs.append(seat('High Chair', -17.2, 'high_chair.svg', (1.34, 2.56, 0, 1.27), 1.6))

    # ---------------------------------------------------------------- the fridge and the food counter
    fx = -11.4
    objs.append(obj('Fridge', (fx, FLOOR), [
        {'type': 'LockerObject', 'currentState': 'close', 'arrayOfAreaUnderConsidration': ['Fridge Top Shelf', 'Fridge Bottom Shelf'],
         'isToHideAlsoWhenClosed': True, 'openStateImage': S + 'fridge_open.svg', 'closeStateImage': S + 'fridge_closed.svg',
         # open, only the swung doors take a tap: the shelves' food lies under the rest
         'openOffset': [1.95, 1.5], 'openSize': [1.1, 2.8], 'closeOffset': [0, 1.5], 'closeSize': [2.8, 3.0],
         'openingSound': KIT + 'door_open.wav', 'closingSound': KIT + 'door_close.wav'},
        {'type': 'SortOrderScript'},
        box(2.8, 3.0, 0, 1.5),
        sr('fridge_closed.svg', 11)], [obj('Top', (0, 3.0), [box(2.7, 0.1)], tag='Ground')]))
    tappables.append('Fridge')
    top, bottom = FLOOR + 1.55, FLOOR + 0.4
    objs.append(obj('Fridge Top Shelf', (fx, top), [area(['Fridge Top Shelf/P0', 'Fridge Top Shelf/P1'], 14, 'Default'), box(2.4, 1.1, 0, 0.5)], [
        obj('P0', (-0.65, 0.42), children=[food('Cake', 'cake.svg', (0, 0), layer='Default', order=14)]),
        obj('P1', (0.65, 0.42), children=[food('Cheese', 'cheese.svg', (0, 0), layer='Default', order=14)])]))
    objs.append(obj('Fridge Bottom Shelf', (fx, bottom), [area(['Fridge Bottom Shelf/P0', 'Fridge Bottom Shelf/P1'], 14, 'Default'), box(2.4, 1.1, 0, 0.5)], [
        obj('P0', (-0.65, 0.42), children=[template('sandwich', (0, 0), on_ground=False,
                                                     more={'.#SpriteRenderer': {'sortingLayerName': 'Default', 'sortingOrder': 14}})]),
        obj('P1', (0.65, 0.3), children=[food('Carrot', 'carrot.svg', (0, 0), layer='Default', order=14, size=(1.5, 1.2), offset=(-0.1, 0))])]))

    cx = -6.5
    foods = []
    pantry = []
    for i, (gen_name, sprite, x, kind, made, size) in enumerate((
            ('Bread Bin', 'bread_box.svg', -8.1, 'own', ('Toast', 'toast.svg'), (1.72, 1.3)),
            ('Fruit Bowl', 'fruit_bowl.svg', -6.6, 'apple_slice', 'Apple slice', (1.92, 1.25)),
            ('Cookie Pot', 'cookie_jar.svg', -5.15, 'cookie', 'Cookie', (1.45, 1.46)))):
        out = 'Food Counter/Out %d' % i
        # drawn at 0.85, so the three fit between the fridge and the cocoa machine
        foods.append(obj(gen_name, (x - cx, COUNTER - FLOOR), [
            {'type': 'ObjectGenerator', 'arrayOfObjectsHolding': ['Pantry/' + (made[0] if kind == 'own' else made)],
             'isObjectToHideAutoAtStart': True, 'instantiationPoint': out, 'tappingSound': KIT + 'pop.wav', 'PS': 'Food Counter/Sparkle'},
            {'type': 'SortOrderScript'},
            box(size[0], size[1], 0, size[1] / 2 - 0.05),
            sr(sprite, 6)], scale=[0.85, 0.85]))
        tappables.append('Food Counter/AllFoods/' + gen_name)
        if kind == 'own':
            pantry.append(food(made[0], made[1], (x, 4), on_ground=True))
        else:
            pantry.append(template(kind, (x, 4), on_ground=True))
        draggables.append('Pantry/' + (made[0] if kind == 'own' else made))
        sortables.append('Pantry/' + (made[0] if kind == 'own' else made))
    # The counter's group: [0] the counter, [1] the food generators, [2] the treat plate (its hidden
    # cupcake shows when the first food is taken), [3] its top, [4] the bell (tappable from then on).
    objs.append(obj('Food Counter', (cx, FLOOR), None, [
        obj('Counter', (0, 0), [sr('counter.svg', 3)]),
        obj('AllFoods', (0, 0), None, foods),
        # the plate's first child is what the first food taken shows
        obj('Treat Plate', (-0.1, 4.45), [sr('plate.svg', 20)],
            [food('Cupcake', 'cake.svg', (0, 0.4), layer='Default', order=22, active=False)]),
        obj('Counter Top', (0, 2.15), [box(4.5, 0.1)], tag='Ground'),
        obj('Bell', (-1.6, 4.44), [
            {'type': 'StateChangerObject', 'isSpriteBased': True, 'arrayOfSpritesToChangeWith': [S + 'bell_ring.svg', S + 'bell.svg'],
             'tappingSound': KIT + 'chime.wav'},
            {'type': 'SortOrderScript'},
            box(1.3, 1.2, 0, 0.4, enabled=False),
            sr('bell.svg', 6)]),
        # what a generator hands out sits on the counter in front of it
        obj('Out 0', (-8.1 - cx, COUNTER - FLOOR + 0.42)),
        obj('Out 1', (-6.6 - cx, COUNTER - FLOOR + 0.42)),
        obj('Out 2', (-5.15 - cx, COUNTER - FLOOR + 0.42)),
        obj('Sparkle', (0, 2.8), [{'type': 'ParticleSystem', 'playOnAwake': False, 'looping': False, 'duration': 0.4,
                                     'rateOverTime': 30, 'startLifetime': 0.6, 'startSpeed': 2, 'radius': 2.5,
                                     'sprite': S + 'sparkle.svg', 'sortingLayerName': 'Default_Layer', 'sortingOrder': 900}])]))
    tappables.append('Food Counter/Bell')
    draggables.append('Food Counter/Treat Plate/Cupcake')

    # the cocoa machine: its button pours a cup of cocoa under the spout
    mx, my = -5.1, 1.14  # on the shelf over the counter
    objs.append(obj('Cocoa Machine', (mx, my), [sr('coffee_machine.svg', 5)]))
    objs.append(obj('CoffeeMachineButton', (mx, my + 1.72), [
        {'type': 'ObjectGenerator', 'arrayOfObjectsHolding': ['Pantry/Cocoa'], 'isObjectToHideAutoAtStart': True,
         'instantiationPoint': 'Cocoa Spout', 'tappingSound': KIT + 'pour_loop.wav', 'PS': 'Cocoa Steam'},
        {'type': 'SortOrderScript'}, box(1.3, 1.3), sr('coffee_button.svg', 7)]))
    tappables.append('CoffeeMachineButton')
    objs.append(obj('Cocoa Spout', (mx, my + 0.14)))
    objs.append(obj('Cocoa Steam', (mx, my + 1.2), [{'type': 'ParticleSystem', 'playOnAwake': False, 'looping': False,
        'duration': 0.6, 'rateOverTime': 20, 'startLifetime': 0.8, 'startSpeed': 1, 'radius': 0.3,
        'sprite': S + 'sparkle.svg', 'sortingLayerName': 'Default_Layer', 'sortingOrder': 900}]))
    # a little smaller than the cups a child carries, so it fits under the spout
    pantry.append(obj('Cocoa', (mx, 4), scale=[0.8, 0.8], comps=[
        {'type': 'Interactable', 'isOnGround': True, 'initSortingLayer': 'Default_Layer'},
        {'type': 'SortOrderScript'}, box(1.8, 1.5, 0.19, 0.55), sr('sprites/props/cup/cup.svg', 6, 'Default')],
        children=[obj('Drink', (0, 0.78), [sr('sprites/props/cup/drink.svg', 7, 'Default')])]))

    # the wall shelf over the counter: the sweet jar
    objs.append(obj('Counter Shelf', (-6.5, 1.0), [sr('shelf.svg', 4)], scale=[1.4, 1]))
    # the sweet jar stands on the floor by the counter: the lid a tap slides off comes to rest on the
    # floor beside it (a lid rises 0.1, slides 0.8 left and drops 2)
    jx, jy = -7.3, -3.45
    objs.append(obj('Jar', (jx, jy), [{'type': 'JarLidHandler', 'itemPlacingObject': 'Jar/Inside'}], [
        obj('Glass', (0, 0), [sr('jar.svg', 30, 'Default')]),
        obj('Inside', (0, 0.7), [area([], 26, 'Default', sounds=(KIT + 'place_plate.wav',)), box(1.6, 1.4)], [
            # side by side, their colliders as wide as the jar allows without overlapping
            food('Pink Sweet', 'sweet_pink.svg', (-0.49, -0.25), areas=FOOD_AREAS + ['Jar/Inside'], layer='Default', order=26, size=(0.97, 1.2)),
            food('Mint Sweet', 'sweet_mint.svg', (0.49, -0.3), areas=FOOD_AREAS + ['Jar/Inside'], layer='Default', order=27, size=(0.97, 1.2))]),
        obj('Lid Slot', (0, 1.6), None, [obj('Jar Lid', (0, 0), [
            {'type': 'LidHandler', 'colliderArea': 'Jar/Inside', 'lidSound': KIT + 'pop.wav'},
            # never carried; it rests on the jar, then (taken off) on the floor beside it
            {'type': 'Interactable', 'isAllowToDrag': False, 'isOnGround': True},
            {'type': 'SortOrderScript'}, box(1.7, 1.2), sr('jar_lid.svg', 31, 'Default')])])]))
    tappables.append('Jar/Lid Slot/Jar Lid')

    # ---------------------------------------------------------------- the middle: bin, clock, tea party, table
    objs.append(obj('Trash', (7.7, -3.7), [
        area(['Trash/Mouth'], 30, sounds=(ROOM + 'gobble.wav',), isTouchedObjectReset=True),
        box(1.6, 2.0, 0, 0.9), sr('trash.svg', 320, 'Default_Layer')], [obj('Mouth', (0, 1.1))], tag='trash'))
    objs.append(obj('Clock', (-11.4, 2.0), [
        {'type': 'ClockScript', 'hourHand': 'Clock/Hour', 'minuteHand': 'Clock/Minute', 'minuteHandSpeed': 6, 'increaseSpeed': 360},
        {'type': 'SortOrderScript'}, box(1.8, 1.8), sr('clock.svg', 4)], [
        obj('Minute', (0, 0), [sr('clock_minute.svg', 6)], rotation=-60),
        obj('Hour', (0, 0), [sr('clock_hour.svg', 5)], rotation=-120)]))
    tappables.append('Clock')
    objs.append(obj('Blind', (-1.0, 4.3), [
        {'type': 'StateChangerObject', 'isSpriteBased': True, 'arrayOfSpritesToChangeWith': [S + 'blind_down.svg', S + 'blind_up.svg'],
         'tappingSound': ROOM + 'blind.wav'},
        {'type': 'SortOrderScript'}, box(4.0, 3.2, 0, -1.4), sr('blind_up.svg', 3)]))
    tappables.append('Blind')

    # the tea party on the rug: the teapot pours where it always pours, over the glass on the tray
    objs.append(obj('Rug', (-1.3, -4.05), [sr('rug.svg', 1)]))
    objs.append(obj('Tea Tray', (-1.6, -4.25), [
        area(['Tea Tray/Glass Spot', 'Tea Tray/P1'], 5, manual=True), box(3.0, 0.9, 0, 0.3), sr('tray.svg', 2)], [
        obj('Glass Spot', (-0.25, 0.1), children=[template('glass', (0, 0), areas=FOOD_AREAS, on_ground=False, more={
            'Fill Full': {'scale': [0, 0]},
            'Fill Full#SpriteRenderer': {'color': '#d9944f'}, '.#IsGlassCheck': {'isCheckGlass': False}})]),
        obj('P1', (0.9, 0.35))]))
    tea_glass = 'Tea Tray/Glass Spot/glass'
    sortables.append(tea_glass)
    draggables.append(tea_glass)
    objs.append(obj('Tea Pot', (-3.9, -3.6), [
        {'type': 'TeaPot', 'TeaPS': 'Tea Pot/Stream#ParticleSystem', 'Tea': tea_glass + '/Fill Full'},
        {'type': 'Interactable', 'isOnGround': True, 'initSortingLayer': 'Default_Layer',
         'arrayOfAreasToCollideWith': ['Trash', 'Tea Tray'], 'tappingSound': KIT + 'tap.wav'},
        {'type': 'SortOrderScript'}, box(2.62, 1.5, -0.06, 0.7),
        {'type': 'Rigidbody2D', 'bodyType': 'Kinematic'}, sr('teapot.svg', 0, 'Default_Layer')], [
        obj('Stream', (-1.2, 1.0), [{'type': 'ParticleSystem', 'playOnAwake': False, 'looping': True, 'duration': 1,
            'rateOverTime': 30, 'startLifetime': 0.5, 'startSpeed': 0.5, 'gravityModifier': 1, 'radius': 0.05,
            'sprite': S + 'drop_tea.svg', 'sortingLayerName': 'Default_Layer', 'sortingOrder': 950},
            # the teapot plays it with the stream, so the tea is heard for as long as it flows
            {'type': 'AudioSource', 'clip': KIT + 'pour_loop.wav', 'loop': True, 'playOnAwake': False}])]))
    sortables.append('Tea Pot')
    draggables.append('Tea Pot')

    tx = 3.4
    objs.append(obj('Table', (tx, FLOOR), [sr('table.svg', 1)], [obj('Top', (0, 1.72), [box(4.5, 0.1)], tag='Ground')]))
    objs.append(seat('Chair Left', 0.6))
    objs.append(seat('Chair Right', 6.3))
    for name, x in (('Plate Left', tx - 1.3), ('Plate Right', tx + 1.3)):
        objs.append(obj(name, (x, TABLE + 0.1), [area([name + '/P0'], 12, sounds=(KIT + 'place_plate.wav',)), box(1.8, 1.0, 0, 0.3), sr('plate.svg', 10, 'Default_Layer')],
                        [obj('P0', (0, 0.38))]))
    objs.append(template('ice_cream', (tx, TABLE + 0.02), on_ground=True))
    sortables.append('Cone ')
    draggables.append('Cone ')
    objs.append(obj('Lamp', (tx, 4.1), [
        {'type': 'SwitcherObject', 'arrayOfToTurnOn': ['Lamp/Glow'], 'tappingSound': KIT + 'switch_on.wav'},
        {'type': 'SortOrderScript'}, box(1.8, 1.5, 0, 0.15), sr('lamp.svg', 8)],
        [obj('Glow', (0, 0), [sr('lamp_glow.svg', 7)], active=False)]))
    tappables.append('Lamp')

    # ---------------------------------------------------------------- the sink counter, cupboards, money box
    sx = 10.0
    objs.append(obj('Sink Counter', (sx, FLOOR), [sr('counter_sink.svg', 3)], [obj('Top', (0, 2.15), [box(5.9, 0.1)], tag='Ground')]))
    juices = ['Orange Juice', 'Apple Juice']
    for i, (name, sprite, x) in enumerate((('Orange Juice', 'juice_orange.svg', 7.95), ('Apple Juice', 'juice_apple.svg', 8.8))):
        objs.append(obj(name, (x, COUNTER), [
            {'type': 'JuiceHandler', 'juices': juices, 'placingObjectOfGlass': 'Juice Place', 'index': i + 1,
             'waterSound': KIT + 'pour_loop.wav'},
            {'type': 'SortOrderScript'}, box(1.2, 2.2, 0, 1.05), sr(sprite, 6)], [
            obj('Stream', (0.3, 2.1), [{'type': 'ParticleSystem', 'playOnAwake': False, 'looping': True, 'duration': 1,
                'rateOverTime': 25, 'startLifetime': 0.5, 'startSpeed': 1, 'gravityModifier': 1, 'radius': 0.05,
                'sprite': S + 'drop_juice.svg', 'sortingLayerName': 'Default_Layer', 'sortingOrder': 950}])]))
        tappables.append(name)
    objs.append(obj('Juice Place', (9.9, COUNTER), [area(['Juice Place/Point'], 8, 'Default_Layer'), box(1.5, 1.7, 0, 0.8)], [
        obj('Point', (0, 0.02), children=[template('glass', (0, 0), on_ground=False, areas=FOOD_AREAS + ['Juice Place'], more={
            # juice fills grow to 0.4 high: drawn 2.5 times taller, that is the glass's full height
            'Fill Full': {'scale': [1, 2.5]}, 'Fill Full#SpriteRenderer': {'color': '#ffb347', 'size': [1, 0]},
            'Fill Half': {'active': True, 'scale': [1, 2.5]}, 'Fill Half#SpriteRenderer': {'color': '#b5e07a', 'size': [1, 0]},
            '.#IsGlassCheck': {'isCheckGlass': False}})])]))
    draggables.append('Juice Place/Point/glass')
    sortables.append('Juice Place/Point/glass')

    # the money box: a tap slides its lid off, coins dropped on its opening go in
    # on the floor in front of the counter, so the lid a tap slides off comes to rest on the floor
    bx, by = 11.6, -3.7
    objs.append(obj('Coin Box', (bx, by), None, [
        obj('Back', (0, 0), [sr('coin_box.svg', 5)]),
        obj('Coins', (0, 0.55), None, [obj('Slot0', (-0.45, 0)), obj('Slot1', (0, 0)), obj('Slot2', (0.45, 0))]),
        obj('Opening', (0, 1.3), [box(1.8, 0.5, enabled=False)]),
        obj('LidPlace', (0, 1.5), [
            area(['Coin Box/LidPlace/P0'], 8, sounds=(KIT + 'pop.wav',)), box(2.0, 0.8),
            {'type': 'JarLidScript', 'coinBox': 'Coin Box/Coins', 'coinCollider': 'Coin Box/Opening', 'lidOnSound': KIT + 'pop.wav'}],
            [obj('P0', (0, 0), children=[obj('Lid', (0, 0), [
                {'type': 'LidHandler', 'coinObject': 'Coin Box/Coins', 'colliderArea': 'Coin Box/Opening', 'lidSound': KIT + 'pop.wav'},
                # never carried; it rests on the box, then (taken off) on the floor beside it
                {'type': 'Interactable', 'isAllowToDrag': False, 'isOnGround': True},
                {'type': 'SortOrderScript'}, box(2.1, 1.2), sr('coin_box_lid.svg', 8, 'Default_Layer')])])])]))
    tappables.append('Coin Box/LidPlace/P0/Lid')
    # a second lid on the floor: put on the box, it closes it again (the lid a tap took off stays off)
    objs.append(obj('Spare Lid', (9.4, -3.75), [
        {'type': 'Interactable', 'isOnGround': True, 'initSortingLayer': 'Default_Layer', 'tappingSound': KIT + 'tap.wav',
         'arrayOfAreasToCollideWith': ['Coin Box/LidPlace', 'Trash']},
        {'type': 'SortOrderScript'}, box(2.1, 1.2), sr('coin_box_lid.svg', 0, 'Default_Layer')]))
    sortables.append('Spare Lid')
    draggables.append('Spare Lid')
    coins = []
    for i in range(3):
        name = 'Coin %d' % (i + 1)
        coins.append(obj(name, (0, 0), [
            {'type': 'Interactable', 'isOnGround': False, 'initSortingLayer': 'Default', 'tappingSound': KIT + 'coin_drop.wav',
             'arrayOfAreasToCollideWith': ['Coin Dish'] + HANDS + ['Trash']},
            {'type': 'SortOrderScript'}, box(1.2, 1.2), {'type': 'Rigidbody2D', 'bodyType': 'Kinematic'}, sr('coin.svg', 9),
            {'type': 'JarHandler', 'coinBoxCollider': 'Coin Box/Opening', 'coinObject': 'Coin Box/Coins', 'backObject': 'Coin Box/Back',
             'coinSound': KIT + 'coin_box.wav'}]))
        draggables.append('Coin Dish/P%d/%s' % (i, name))
    # the coins wait in a dish on the counter above the box
    objs.append(obj('Coin Dish', (11.9, COUNTER + 0.1), [area(['Coin Dish/P0', 'Coin Dish/P1', 'Coin Dish/P2'], 9, 'Default', sounds=(KIT + 'coin_drop.wav',)),
                                                       box(1.8, 1.3, 0, 0.45), sr('plate.svg', 7)],
                    [obj('P%d' % i, (x, y), children=[c]) for i, (c, (x, y)) in enumerate(zip(coins, ((-0.4, 0.34), (0.4, 0.34), (0, 0.72))))]))
    for name, x, contents in (('Cupboard Left', 8.0, [('P0', 'cookie', 'Cookie'), ('P1', 'apple_slice', 'Apple slice')]),
                              ('Cupboard Right', 11.45, [('P0', 'own', ('Buttered Toast', 'toast.svg')), ('P1', 'cup', 'Cup')])):
        shelf = name + ' Shelf'
        objs.append(obj(name, (x, 2.6), [
            {'type': 'LockerObject', 'currentState': 'close', 'arrayOfAreaUnderConsidration': [shelf], 'isToHideAlsoWhenClosed': True,
             'openStateImage': S + 'cupboard_open.svg', 'closeStateImage': S + 'cupboard_closed.svg',
             'openOffset': [0, 1.2], 'openSize': [2.4, 0.5], 'closeOffset': [0, 0], 'closeSize': [2.4, 2.0],
             'openingSound': KIT + 'door_open.wav', 'closingSound': KIT + 'door_close.wav'},
            {'type': 'SortOrderScript'}, box(2.4, 2.0), sr('cupboard_closed.svg', 11)]))
        tappables.append(name)
        kids = []
        for pname, kind, made in contents:
            px = -0.55 if pname == 'P0' else 0.55
            if kind == 'own':
                thing = food(made[0], made[1], (0, 0), layer='Default', order=14)
            elif kind == 'cup':
                thing = template('cup', (0, -0.4), on_ground=False, more={'.#SpriteRenderer': {'sortingLayerName': 'Default', 'sortingOrder': 14},
                                                                          'Drink#SpriteRenderer': {'sortingLayerName': 'Default', 'sortingOrder': 15}})
            else:
                thing = template(kind, (0, 0), on_ground=False, more={'.#SpriteRenderer': {'sortingLayerName': 'Default', 'sortingOrder': 14}})
            kids.append(obj(pname, (px, 0.45), children=[thing]))
        objs.append(obj(shelf, (x, 2.5), [area([shelf + '/P0', shelf + '/P1'], 14, 'Default'), box(2.2, 1.0, 0, 0.45)], kids))

    # ---------------------------------------------------------------- the right end: washing up
    wx = 15.5
    objs.append(obj('Washing Counter', (wx, FLOOR), [sr('sink.svg', 3)], [obj('Top', (0, 2.15), [box(4.7, 0.1)], tag='Ground')]))
    # the basin takes the dishes; the tap runs water into it while it is on
    objs.append(obj('Sink', (wx - 0.3, COUNTER), [area(['Sink/P0', 'Sink/P1'], 12, sounds=(KIT + 'place_plate.wav',)), box(1.6, 0.8, 0, 0.35)],
                    [obj('P0', (-0.4, 0.3)), obj('P1', (0.4, 0.3))]))
    objs.append(obj('Tap', (wx - 0.9, COUNTER), [
        {'type': 'SwitcherObject', 'isParticleSystemBased': True, 'arrayOfParticleSystems': ['Tap/Water#ParticleSystem'],
         'tappingSound': KIT + 'switch_on.wav', 'loopingSound': KIT + 'water_loop.wav'},
        {'type': 'SortOrderScript'}, box(1.2, 1.3, 0.16, 0.6), sr('tap.svg', 6)], [
        obj('Water', (0.58, 0.62), [{'type': 'ParticleSystem', 'playOnAwake': False, 'looping': True, 'duration': 1,
            'rateOverTime': 30, 'startLifetime': 0.4, 'startSpeed': 0.5, 'gravityModifier': 1, 'radius': 0.06,
            'sprite': S + 'drop_water.svg', 'sortingLayerName': 'Default_Layer', 'sortingOrder': 950}])]))
    tappables.append('Tap')
    # the soap: a squeeze blows a burst of bubbles over the sink
    objs.append(obj('Soap', (wx - 2.0, COUNTER), [
        {'type': 'SwitcherObject', 'isParticleSystemBased': True, 'isParticleLoopBased': False,
         'arrayOfParticleSystems': ['Soap/Bubbles#ParticleSystem'], 'tappingSound': ROOM + 'bubbles.wav'},
        {'type': 'SortOrderScript'}, box(1.2, 1.25, 0.03, 0.58), sr('soap.svg', 6)], [
        obj('Bubbles', (0, 1.2), [{'type': 'ParticleSystem', 'playOnAwake': False, 'looping': False, 'duration': 0.5,
            'rateOverTime': 24, 'startLifetime': 1.2, 'startSpeed': 1.2, 'gravityModifier': -0.1, 'radius': 0.3,
            'sprite': S + 'bubble.svg', 'sortingLayerName': 'Default_Layer', 'sortingOrder': 950}])]))
    tappables.append('Soap')
    # the dish rack at the end of the counter: a bowl and a mug to wash, dry and carry about
    dishes = ['Sink', 'Dish Rack', 'Stove Top', 'Plate Left', 'Plate Right', 'Tea Tray', 'Trash'] + HANDS
    rack = obj('Dish Rack', (wx + 1.35, COUNTER), [area(['Dish Rack/P0', 'Dish Rack/P1'], 12, sounds=(KIT + 'place_plate.wav',)),
                                                   box(2.0, 1.0, 0, 0.45), sr('dish_rack.svg', 5)], [
        obj('P0', (-0.5, 0.33), children=[obj('Bowl', (0, 0), [
            {'type': 'Interactable', 'isOnGround': False, 'initSortingLayer': 'Default_Layer',
             'arrayOfAreasToCollideWith': dishes, 'tappingSound': KIT + 'tap.wav'},
            {'type': 'SortOrderScript'}, box(1.2, 0.8), sr('bowl.svg', 12, 'Default_Layer')])]),
        obj('P1', (0.45, 0.4), children=[obj('Mug', (0, 0), [
            {'type': 'Interactable', 'isOnGround': False, 'initSortingLayer': 'Default_Layer',
             'arrayOfAreasToCollideWith': dishes, 'tappingSound': KIT + 'tap.wav'},
            {'type': 'SortOrderScript'}, box(1.2, 1.0, 0.08, 0), sr('mug.svg', 12, 'Default_Layer')])])])
    objs.append(rack)
    for name in ('Dish Rack/P0/Bowl', 'Dish Rack/P1/Mug'):
        draggables.append(name)
        sortables.append(name)

    objs.append(obj('Pantry', (0, 0), None, pantry))

    # every loose thing of the room, for the ground sort and for the blocker under pop-ups
    chars = [BAR + '%s/%s' % c for c in CHARS]
    room['inside']['Main Camera#SortOrderManager'] = {'arrayOfInteractableObjects': chars + sortables}
    # what waits inside the lockers and the jar is draggable once they open, so it is blocked too
    inside = ['Fridge Top Shelf/P0/Cake', 'Fridge Top Shelf/P1/Cheese', 'Fridge Bottom Shelf/P0/Sandwich',
              'Fridge Bottom Shelf/P1/Carrot', 'Jar/Inside/Pink Sweet', 'Jar/Inside/Mint Sweet',
              'Cupboard Left Shelf/P0/Cookie', 'Cupboard Left Shelf/P1/Apple slice',
              'Cupboard Right Shelf/P0/Buttered Toast', 'Cupboard Right Shelf/P1/Cup', 'Pantry/Cocoa']
    room['inside']['Hub#EnableDisableItems'] = {
        'buttons': ['Canvas/Exit Button', 'Canvas/Settings/Settings Button'], 'hasCameraController': True,
        'lockers': ['Fridge', 'Cupboard Left', 'Cupboard Right'], 'tapObject': tappables, 'dragObject': draggables + inside,
        'characterObject': chars}
    return objs


HEADER = '''// The kitchen ("2-Kitchen"), written by tools/art/kitchen_scene.py from its layout: edit the script
// and run it again rather than this file. Warm yellow walls, a tomato-and-cream splashback, a checked
// floor; every thing a child can drag or tap answers with a sound and a visible change.
//
// World units; the camera (orthographic size 5) sees 17.8 x 10 on a 16:9 screen and pans sideways
// over the 36-wide background (camera x from -9.1 to 9.1). The floor ("Ground") is the band below
// the wall, y -4.5 to -3.1; the counters' and the stove's tops are at y -1.1 and the table's at -1.54,
// each a thin ground strip along the drawn top, so a thing let go in front of a counter falls to
// the floor.
//
//   Left end (x -18..-12.8): the high chair in the corner (a seat for any character); the stove,
//     whose knob lights the burners under the pot and the pan (they simmer while lit) and whose oven
//     door lights up with a pie inside; the pot and the pan on the burners ("Stove Top", two
//     points), to carry to the sink, the table or the bin; the pantry shelf over it with a banana,
//     a pear and a yoghurt.
//   Left (x -13..-4): the low fridge (a locker: its two shelves hold a cake, cheese, a sandwich and
//     a carrot, shown only while it is open; its top is ground); the food counter, whose bread bin, fruit bowl and cookie
//     pot ("AllFoods") each hand out a food once a visit, after which the bell on the shelf above
//     rings and a cupcake appears on the plate beside it; the cocoa machine on that shelf
//     ("CoffeeMachineButton"), which pours a cup of cocoa under its spout; the clock (a tap spins its
//     hands); the sweet jar on the floor, whose lid a tap takes off.
//   Middle (x -5..7): the window's blind (a tap pulls it down or up); the tea party on the rug,
//     where the "Tea Pot" pours tea into the empty glass on the tray; the table with two plates and
//     the ice cream, the two chairs the characters sit on, the lamp over it (a tap lights it).
//   Right (x 7..13): the bin that swallows a thing and gives it back; the juice boxes, which fill
//     the glass in the juice place; the money box on the floor (a tap takes its lid off; the coins in
//     the dish then go in; the spare lid closes it again); the two wall cupboards (lockers: a cookie
//     and an apple slice, toast and a cup of cocoa).
//   Right end (x 13..18): the washing-up counter under the little window: the tap (a tap runs the
//     water into the basin, the next stops it), the soap (a squeeze blows bubbles), the basin
//     ("Sink", two points) and the dish rack with a bowl and a mug.
// The characters come out of the bar at the bottom; each sits on a chair, and every mouth eats and
// drinks what is given to it.
'''


def main():
    text = json.dumps({'name': '2-Kitchen', 'objects': build()}, indent=1, ensure_ascii=False)
    with open(OUT, 'w') as fh:
        fh.write(HEADER + text + '\n')


if __name__ == '__main__':
    main()
