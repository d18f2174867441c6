// Runs the computer's search off the game's thread, so the window keeps
// drawing while it thinks.
import * as Rules from "rules.mjs"

WorkerScript.onMessage = function(message) {
    var board = Rules.boardFromMoves(message.moves)
    WorkerScript.sendMessage({ column: Rules.bestColumn(board, 2, message.depth), moves: message.moves.length })
}
