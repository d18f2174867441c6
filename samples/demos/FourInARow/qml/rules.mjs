// The rules of four in a row on a board of 7 columns and 6 rows, and a
// computer player that looks a few moves ahead. A board is an array of
// 42 cells, row 0 at the top: 0 empty, 1 the player, 2 the computer.

export var columns = 7
export var rows = 6

export function emptyBoard() {
    var board = []
    for (var i = 0; i < columns * rows; ++i)
        board.push(0)
    return board
}

// The row a disc dropped into the column comes to rest in, or -1 when full.
export function landingRow(board, column) {
    for (var row = rows - 1; row >= 0; --row) {
        if (board[row * columns + column] === 0)
            return row
    }
    return -1
}

export function boardFromMoves(moves) {
    var board = emptyBoard()
    for (var i = 0; i < moves.length; ++i)
        board[landingRow(board, moves[i]) * columns + moves[i]] = i % 2 === 0 ? 1 : 2
    return board
}

var directions = [[0, 1], [1, 0], [1, 1], [1, -1]]

// The four cells of the first line of four of one side, or null.
export function winningLine(board) {
    for (var row = 0; row < rows; ++row) {
        for (var column = 0; column < columns; ++column) {
            var side = board[row * columns + column]
            if (side === 0)
                continue
            for (var d = 0; d < directions.length; ++d) {
                var line = [row * columns + column]
                for (var step = 1; step < 4; ++step) {
                    var r = row + directions[d][0] * step, c = column + directions[d][1] * step
                    if (r < 0 || r >= rows || c < 0 || c >= columns || board[r * columns + c] !== side)
                        break
                    line.push(r * columns + c)
                }
                if (line.length === 4)
                    return line
            }
        }
    }
    return null
}

export function isFull(board) {
    for (var column = 0; column < columns; ++column) {
        if (board[column] === 0)
            return false
    }
    return true
}

// Every window of four cells, found once.
var windows = (function() {
    var all = []
    for (var row = 0; row < rows; ++row) {
        for (var column = 0; column < columns; ++column) {
            for (var d = 0; d < directions.length; ++d) {
                var endRow = row + directions[d][0] * 3, endColumn = column + directions[d][1] * 3
                if (endRow < 0 || endRow >= rows || endColumn < 0 || endColumn >= columns)
                    continue
                var cells = []
                for (var step = 0; step < 4; ++step)
                    cells.push((row + directions[d][0] * step) * columns + column + directions[d][1] * step)
                all.push(cells)
            }
        }
    }
    return all
})()

// How good the board looks for a side: open threes and twos, the centre.
export function evaluate(board, side) {
    var other = 3 - side
    var score = 0
    for (var w = 0; w < windows.length; ++w) {
        var mine = 0, theirs = 0
        for (var i = 0; i < 4; ++i) {
            var cell = board[windows[w][i]]
            if (cell === side) ++mine
            else if (cell === other) ++theirs
        }
        if (theirs === 0)
            score += mine === 3 ? 50 : mine === 2 ? 5 : 0
        else if (mine === 0)
            score -= theirs === 3 ? 60 : theirs === 2 ? 5 : 0
    }
    for (var row = 0; row < rows; ++row) {
        if (board[row * columns + 3] === side) score += 4
        else if (board[row * columns + 3] === other) score -= 4
    }
    return score
}

// Columns from the centre outwards: good moves first, so the search cuts more.
var order = [3, 2, 4, 1, 5, 0, 6]

export function negamax(board, depth, alpha, beta, side) {
    if (winningLine(board))
        return -100000 - depth // the side before us has just won; sooner is worse
    if (depth === 0 || isFull(board))
        return evaluate(board, side)
    var best = -Infinity
    for (var i = 0; i < order.length; ++i) {
        var row = landingRow(board, order[i])
        if (row < 0)
            continue
        board[row * columns + order[i]] = side
        var value = -negamax(board, depth - 1, -beta, -alpha, 3 - side)
        board[row * columns + order[i]] = 0
        if (value > best) best = value
        if (best > alpha) alpha = best
        if (alpha >= beta) break
    }
    return best
}

// The computer's column: the best by a search of `depth` moves; ties go to
// the column nearest the centre, so the same board always gets the same reply.
export function bestColumn(board, side, depth) {
    var best = -Infinity, choice = -1
    for (var i = 0; i < order.length; ++i) {
        var row = landingRow(board, order[i])
        if (row < 0)
            continue
        board[row * columns + order[i]] = side
        var value = -negamax(board, depth - 1, -Infinity, Infinity, 3 - side)
        board[row * columns + order[i]] = 0
        if (value > best) {
            best = value
            choice = order[i]
        }
    }
    return choice
}
