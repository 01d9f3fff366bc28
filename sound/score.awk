# Turns a score into a MIDI file on standard output. With -v measure=1 it prints the length in seconds instead.
#
#   tempo BEATS_A_MINUTE BEATS_A_BAR
#   chord NAME NOTE...                 a voicing, lowest note first
#   voice PROGRAM VELOCITY PAN         starts a General MIDI instrument at the first bar; PAN is 0 to 127
#   play NOTE:BEATS ... | ...          a melody; r is a rest, + joins notes, and | checks that a bar is full
#   figure TONE:BEATS ...              one bar's accompaniment, in numbers of the chord's notes
#   over CHORD...                      plays the figure for a bar over each
#   rest BARS
#
# Notes are written c4 (middle C), f#3, bb5.

function fail(reason) {
  printf "%s:%d: %s\n", FILENAME, FNR, reason > "/dev/stderr"
  failed = 1
  exit 1
}

function pitch(note) {
  if (note !~ /^[a-g][#b]?[0-8]$/) fail("not a note: " note)
  return index("c d ef g a b", substr(note, 1, 1)) - 1 + (note ~ /^.#/) - (note ~ /^.b/) + 12 * (substr(note, length(note)) + 1)
}

function at(tick, bytes) {
  events[tick] = events[tick] "," bytes
  if (tick > last) last = tick
}

function sound(key, held,    start) {
  start = int(now * TICKS) + LEAD_IN
  # No two touches alike, and the first beat of a bar a little firmer.
  touch = (touch * 31 + 7) % 11
  at(start, 144 + channel " " key " " velocity + touch - 5 + (now % bar == 0 ? 5 : 0))
  at(start + int(held * TICKS) - 2, 128 + channel " " key " 0")
}

function step(token, chord,    halves, notes, count, i) {
  split(token, halves, ":")
  count = halves[1] == "r" ? 0 : split(halves[1], notes, "+")
  for (i = 1; i <= count; i++) {
    # An accompaniment rings on to the end of its bar.
    if (chord) sound(pitch(tones[chord, notes[i]]), bar - now % bar)
    else sound(pitch(notes[i]), halves[2])
  }
  now += halves[2]
  if (now > total) total = now
}

function put(byte) { track[++size] = byte }
function putAll(text,    bytes, count, i) {
  count = split(text, bytes, " ")
  for (i = 1; i <= count; i++) put(bytes[i])
}
function putDelay(ticks) {
  if (ticks >= 128) put(128 + int(ticks / 128))
  put(ticks % 128)
}
function bigEndian(value, width,    text) {
  for (; width > 0; width--) text = text " " int(value / 256 ^ (width - 1)) % 256
  return text
}
function write(text,    bytes, count, i) {
  count = split(text, bytes, " ")
  for (i = 1; i <= count; i++) printf "%c", bytes[i] + 0
}

# LEAD_IN keeps the first notes' attack away from the place where the loop joins.
BEGIN { TICKS = 96; LEAD_IN = 12; TAIL_BEATS = 10; channel = -1 }

/^#/ || NF == 0 { next }
$1 == "tempo" { tempo = $2; bar = $3; at(0, "255 81 3" bigEndian(int(60000000 / tempo), 3)); next }
$1 == "chord" { for (i = 3; i <= NF; i++) tones[$2, i - 2] = $i; next }
$1 == "voice" {
  channel++; now = 0; velocity = $3
  at(0, 192 + channel " " $2 - 1); at(0, 176 + channel " 10 " $4); at(0, 176 + channel " 91 90")
  next
}
$1 == "rest" { now += $2 * bar; next }
$1 == "figure" { steps = split($0, figure, " "); next }
$1 == "over" { for (i = 2; i <= NF; i++) for (j = 2; j <= steps; j++) step(figure[j], $i); next }
$1 == "play" {
  for (i = 2; i <= NF; i++) {
    if ($i != "|") step($i)
    else if (now % bar) fail("a bar is not full")
  }
  next
}
{ fail("unknown word " $1) }

END {
  if (failed) exit 1
  if (measure) { print total * 60 / tempo; exit }
  at(last + TAIL_BEATS * TICKS, "255 47 0")
  for (tick = 0; tick <= last; tick++) {
    count = split(events[tick], list, ",")
    for (i = 2; i <= count; i++) { putDelay(tick - previous); putAll(list[i]); previous = tick }
  }
  printf "MThd"; write("0 0 0 6 0 0 0 1 0 " TICKS)
  printf "MTrk"; write(bigEndian(size, 4))
  for (i = 1; i <= size; i++) write(track[i])
}
