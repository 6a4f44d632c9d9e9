# The object offsets of a character's parts (world units, each relative to its parent), derived
# from the drawing parameters so the sprites and the templates agree.
import math
from gen import CHARS

NAMES = ['girl', 'boy', 'grandmother', 'toddler']
DRESSES = {'girl': ['dress_1', 'dress_2', 'dress_3'], 'boy': ['shirt_1', 'shirt_2', 'shirt_3'],
           'grandmother': ['dress_1', 'dress_2'], 'toddler': ['dress_1', 'dress_2']}
PANTS = {n: ['pants_1', 'pants_2'] for n in NAMES}
# Top of the head where a hat's brim sits, above the chin (px).
HAT = {'girl': 86, 'boy': 84, 'grandmother': 88, 'toddler': 72}
# Seated: the hips' centre above the seat point; lying: the body's centre above the surface.
TOP = {'girl': 3.18, 'boy': 3.14, 'grandmother': 3.2, 'toddler': 2.2}
LIE = {'girl': 0.5, 'boy': 0.5, 'grandmother': 0.52, 'toddler': 0.42}
SIT_HIP = {'girl': 0.12, 'boy': 0.12, 'grandmother': 0.12, 'toddler': 0.10}
ORDER = dict(Shadow=0, Legs=1, Pants=2, Body=3, Dress=4, Arm=5, Hand=6, Head=7, Eyes=8, Mouth=8, Eyelids=9)


def r2(v):
    return round(v / 100.0, 3)


def offsets(name):
    c = CHARS[name]
    sx, sy = c['shoulder']
    return dict(
        body=(0, r2(c['hipY'])),
        leftArm=(r2(-sx), r2(-sy)), rightArm=(r2(sx), r2(-sy)),
        leftHand=(r2(-c['armOut']), r2(-(c['armLen'] + c['hand'] * 0.55))),
        rightHand=(r2(c['armOut']), r2(-(c['armLen'] + c['hand'] * 0.55))),
        head=(0, r2(-c['headAt'])),
        eyes=(0, r2(-c['eyesY'])), mouth=(0, r2(-c['mouthY'])), hat=(0, r2(HAT[name])),
        sitBody=(0, SIT_HIP[name]),
        top=TOP[name], lieBody=LIE[name],
        height=round((c['hipY'] - c['headAt']) / 100.0, 2),
    )
