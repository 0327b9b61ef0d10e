"""Starts the game and reads its windows through AT-SPI, as a screen reader on the desktop
does, and checks what it hears: every window's labels, the named pictures and boxes, and
that what is hidden is not read as showing. Presses the buttons through AT-SPI's actions.
    read_windows.py <game> [--print]      --print: say what a reader gets on each window
Run it inside session.sh, which gives it a display and the buses."""

import atexit
import subprocess
import sys
import time

import pyatspi

PRINT = "--print" in sys.argv


def wait_for(what, condition, seconds=10.0):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.05)
    sys.exit(f"not found through AT-SPI: {what}")


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "quindora":
            return app
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def frames_showing(app):
    return [frame for frame in app if frame is not None and showing(frame)]


def read(node):
    """What a reader says for each child of a window: role, name, the text of a box, whether showing."""
    said = []
    for child in node:
        text = ""
        if child.getRole() == pyatspi.ROLE_TEXT:
            text = child.queryText().getText(0, -1)
        said.append((child.getRoleName(), child.name, text, showing(child)))
    return said


def shown(said, role=None):
    return [(name, text) for r, name, text, on in said if on and (role is None or r == role)]


def window_with(app, name):
    return wait_for(f"a shown window with '{name}'",
                    lambda: next((f for f in frames_showing(app)
                                  if any(n == name and on for _, n, _, on in read(f))), None))


def press(window, name):
    button = next(c for c in window if c.getRole() == pyatspi.ROLE_PUSH_BUTTON and c.name == name)
    button.queryAction().doAction(0)


def report(title, said):
    if PRINT:
        print(f"== {title}")
        for role, name, text, on in said:
            if on:
                print(f"   {role}: {name}" + (f" = {text}" if text or role == 'text' else ""))


def expect(condition, message):
    if not condition:
        sys.exit(message)


program = subprocess.Popen([sys.argv[1]], stderr=subprocess.DEVNULL)
atexit.register(program.terminate)
app = wait_for("the game on the accessibility bus", game)

title = window_with(app, "Jogar")
said = read(title)
report("title", said)
expect(("Jogo \"Quindora\"", "") in shown(said, "label"), "the title's label is not read")
press(title, "Jogar")

board = window_with(app, "Lançar Dados")
said = read(board)
report("board, before the first throw", said)
labels = [name for name, _ in shown(said, "label")]
for caption in ["Jogador A", "Jogador B", "Pontuação", "Jogador A:", "Nº de vitórias", "Empates", "N.º de Jogos"]:
    expect(caption in labels, f"the board's label '{caption}' is not read")
expect(("N.º de Jogos", "0") in shown(said, "text"), "the games box is not named by its label")
pictures = [name for name, _ in shown(said, "image")]
expect("Dado de doze faces do jogador A, por lançar" in pictures, "the idle die is not read")
expect(not any(p.startswith("Dado do jogador A:") for p in pictures), "a hidden face is read as showing")


def score_a():
    return next(text for name, text in shown(read(board), "text") if name == "Pontuação, Jogador A:")


# Throw until a game has a result, with the real dice. A press is carried out a moment
# later; every throw adds to A's score.
throws = 0
while not any(name == "Nova Jogada" for name, _ in shown(read(board), "push button")):
    before = score_a()
    press(board, "Lançar Dados")
    throws += 1
    expect(throws < 100, "no result after 100 throws")
    wait_for("the throw's score", lambda: score_a() != before)
said = read(board)
report(f"board, after a result ({throws} throws)", said)
pictures = [name for name, _ in shown(said, "image")]
banners = [p for p in pictures if p in ("Jogador A venceu!", "Jogador B venceu!", "Empate!!!")]
expect(len(banners) == 1, f"not one banner read: {banners}")
expect(sum(p.startswith(("Dado do jogador A: ", "Primeiro dado do jogador B: ", "Segundo dado do jogador B: "))
           for p in pictures) == 3, f"not three faces read: {pictures}")
expect(score_a().isdigit(), "player A's score is not read with its name")

press(board, "Ajuda")
helpwindow = window_with(app, "Ganha quem primeiro chegar aos 100 pontos.")
said = read(helpwindow)
report("help", said)
expect(("Ajuda", "") in shown(said, "label"), "the help window's heading is not read")
press(helpwindow, "Voltar")
wait_for("the help window hidden", lambda: not showing(helpwindow))

press(board, "Nova Jogada")
wait_for("the board cleared", lambda: not any(n in banners for n, _ in shown(read(board), "image")))
press(board, "Terminar Jogo")
statistics = window_with(app, "Estatísticas do jogo")
said = read(statistics)
report("statistics", said)
expect(("Nº de Jogos", "1") in shown(said, "text"), "the statistics' games box is not read with its name")
expect(not showing(board), "the hidden board is read as showing")
print("read through AT-SPI: title, board, help and statistics")
