// @ts-check
// The shapes of what the game's module hands the page (src/web/frame_json.h).

/** @typedef {{face: string, size: number, bold: boolean, italic: boolean}} Font */
/** @typedef {{day: number, value: number, tip: string}} ChartPoint */
/** @typedef {{from: number, to: number, name: string}} ChartBand */
/** @typedef {'normal' | 'hand' | 'no_drop' | 'hourglass'} Pointer */
/** @typedef {'automatic' | 'button' | 'decoration' | 'status'} Role */

/**
 * What every element has.
 * @typedef {Object} Common
 * @property {string} id  object name: "puzzle_square_24"
 * @property {string} name
 * @property {number} index
 * @property {string} parent  the element that holds it, "" for the window
 * @property {boolean} visible
 * @property {boolean} enabled
 * @property {number} left
 * @property {number} top
 * @property {number} width
 * @property {number} height
 * @property {Pointer} pointer
 * @property {number} order  raised to bring it to the front; 0: declaration order
 * @property {string} description
 * @property {Role} role
 */

/**
 * @typedef {Common & {kind: 'label', caption: string, fore: string, back: string, transparent: boolean,
 *   font: Font, align: 'left' | 'center' | 'right', auto_size: boolean, word_wrap: boolean,
 *   text_height: number, shadow: boolean, bar: 'none' | 'top' | 'bottom', struck: boolean}} LabelData
 */
/**
 * @typedef {{ground?: string, ink?: string, ink_width: number, words?: string, translated?: boolean}} PlainLook
 * @typedef {Common & {kind: 'picture', image: string, back: string, filled: boolean, plain?: PlainLook}} PictureData
 * @typedef {Common & {kind: 'shape', filled: boolean, fill: string, border_width: number, border: string}} ShapeData
 * @typedef {Common & {kind: 'check_box', caption: string, checked: boolean, back: string}} CheckBoxData
 * @typedef {Common & {kind: 'button', caption: string, font: Font, focus: number}} ButtonData
 * @typedef {Common & {kind: 'text_box', text: string, font: Font, read_only: boolean, multi_line: boolean,
 *   scroll_bar: boolean, fore: string, back: string}} TextBoxData
 * @typedef {Common & {kind: 'line_edit', text: string, font: Font, max_length: number, focus: number}} LineEditData
 * @typedef {Common & {kind: 'list_box', entries: string[], selected: number, font: Font}} ListBoxData
 * @typedef {Common & {kind: 'chart', points: ChartPoint[], line: ChartPoint[], points_name: string,
 *   line_name: string, bands: ChartBand[], value_title: string, empty_text: string, font: Font}} ChartData
 * A table's rows come only when they changed (`rows_key` tells them apart): the
 * renderer gives it those it had otherwise.
 * @typedef {Common & {kind: 'table', columns: string[], rows: string[][], rows_key: string,
 *   right_aligned: boolean[], sort_column: number, sort_descending: boolean, font: Font}} TableData
 */
/**
 * @typedef {LabelData | PictureData | ShapeData | CheckBoxData | ButtonData | TextBoxData | LineEditData |
 *   ListBoxData | ChartData | TableData} ElementData
 */

/**
 * @typedef {Object} MenuItemData
 * @property {string} id
 * @property {string} name
 * @property {number} index
 * @property {string} caption
 * @property {string} keyed  the caption with '&' before its access key
 * @property {boolean} enabled
 * @property {boolean} checked
 * @property {boolean} visible
 * @property {string} shortcut
 * @property {MenuItemData[]} [children]
 */

/**
 * @typedef {{name: string, description: string, row_headers: string[], rows: string[][]}} ElementTable
 * @typedef {{names: string[], tables: ElementTable[]}} ReadingOrder
 * @typedef {{interval: number, wanted: boolean, quiet: number}} TimerWish
 */

/**
 * @typedef {Object} WindowData
 * @property {string} name
 * @property {string} caption
 * @property {number} left
 * @property {number} top
 * @property {number} width
 * @property {number} height
 * @property {string} back
 * @property {boolean} key_preview
 * @property {Pointer} pointer
 * @property {boolean} minimize_box
 * @property {boolean} close_box
 */

/**
 * One open window of the game.
 * @typedef {Object} WindowFrame
 * @property {string} slot  "main", "goodbye", "help", "progress", "class_overview"
 * @property {number} generation
 * @property {number} raises
 * @property {WindowData} window
 * @property {MenuItemData[] | null} menu
 * @property {string[]} tab_order
 * @property {ReadingOrder | null} reading_order
 * @property {TimerWish[]} timers
 * @property {ElementData[]} elements
 */

/**
 * @typedef {{text: string, ground: string, field_ground: string, selected_text: string,
 *   selected_ground: string, frame: string}} ControlColours
 */

/**
 * @typedef {Object} Frame
 * @property {boolean} finished
 * @property {boolean} busy
 * @property {string} note
 * @property {number} note_in
 * @property {'standard' | 'high_contrast'} look
 * @property {number} zoom_percent
 * @property {Record<string, string>} keep  what the page keeps of the view for the next visit
 * @property {ControlColours} controls
 * @property {WindowFrame[]} windows
 */

/**
 * A player's event, as the module reads it (src/web/event_json.h).
 * @typedef {Object} GameEvent
 * @property {string} kind
 * @property {string} [slot]
 * @property {string} [element]
 * @property {number} [index]
 * @property {number} [x]
 * @property {number} [y]
 * @property {number} [key]
 * @property {string} [code]
 * @property {string} [text]
 * @property {number} [selected]
 * @property {boolean} [checked]
 */

/**
 * What an element's drawing needs from its window.
 * @typedef {Object} Context
 * @property {(event: GameEvent) => void} send  sends an event of this window
 * @property {(text: string) => void} announce  says a text through the live region
 * @property {'standard' | 'high_contrast'} look
 * @property {ControlColours} controls
 * @property {number} scale  screen pixels for each designed pixel
 */

export {};
