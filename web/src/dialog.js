// @ts-check
// The game's questions as accessible modal dialogs: a message with its
// buttons, or a file name to save under. A question never blocks: the
// answer goes back to the game when the player gives it. Questions asked
// while one is open wait their turn.
import { make } from './dom.js';

/** Choices, as the game numbers them (ui/platform.h). */
export const Choice = { ok: 0, cancel: 1, yes: 2, no: 3 };
/** Button sets. */
const Buttons = { ok: 0, ok_cancel: 1, yes_no: 2 };
const iconClass = ['', 'question', 'exclamation', 'information'];
const iconText = ['', '?', '!', 'i'];

/** @type {(() => void)[]} */
const waiting = [];
let showing = false;

/** @param {() => void} show */
function queue(show) {
  waiting.push(show);
  if (!showing) next();
}

function next() {
  const show = waiting.shift();
  showing = !!show;
  if (show) show();
}

/**
 * A modal dialog with a title, made and shown; `close` takes it away and
 * shows the next question.
 * @param {string} title
 * @param {number} icon
 */
function dialogWith(title, icon) {
  const dialog = make('dialog', 'question');
  const heading = make('h2');
  heading.id = `question-title-${Date.now()}`;
  heading.textContent = title;
  dialog.setAttribute('aria-labelledby', heading.id);
  const body = make('div', 'question-body');
  if (icon > 0) {
    const mark = make('span', `icon ${iconClass[icon] ?? ''}`);
    mark.textContent = iconText[icon] ?? '';
    mark.setAttribute('aria-hidden', 'true');
    body.append(mark);
  }
  const buttons = make('div', 'question-buttons');
  dialog.append(heading, body, buttons);
  document.body.append(dialog);
  const close = () => {
    dialog.close();
    dialog.remove();
    next();
  };
  return { dialog, body, buttons, close };
}

/**
 * Asks a question; `answer` gets the player's Choice.
 * @param {string} title
 * @param {string} text
 * @param {number} icon  0 none, 1 question, 2 exclamation, 3 information
 * @param {number} buttons  0 OK, 1 OK and Cancel, 2 Yes and No
 * @param {string[]} captions  OK, Cancel, Yes, No in the language spoken
 * @param {(choice: number) => void} answer
 */
export function ask(title, text, icon, buttons, captions, answer) {
  queue(() => {
    const { dialog, body, buttons: row, close } = dialogWith(title, icon);
    dialog.setAttribute('role', 'alertdialog');
    const message = make('p', 'message');
    message.id = `${dialog.getAttribute('aria-labelledby')}-text`;
    message.textContent = text.replace(/\r\n?/g, '\n');
    dialog.setAttribute('aria-describedby', message.id);
    body.append(message);
    const choices = buttons === Buttons.yes_no ? [Choice.yes, Choice.no]
      : buttons === Buttons.ok_cancel ? [Choice.ok, Choice.cancel] : [Choice.ok];
    // Escape and the close box: No, Cancel, or OK when that is all there is.
    const escape = choices[choices.length - 1] ?? Choice.ok;
    // Yes and No boxes have No as their default button.
    const preferred = buttons === Buttons.yes_no ? Choice.no : Choice.ok;
    let answered = false;
    /** @param {number} choice */
    const give = (choice) => {
      if (answered) return;
      answered = true;
      close();
      answer(choice);
    };
    /** @type {HTMLButtonElement | null} */
    let first = null;
    for (const choice of choices) {
      const b = make('button');
      b.type = 'button';
      b.textContent = captions[choice] ?? '';
      b.dataset.choice = String(choice);
      b.addEventListener('click', () => give(choice));
      row.append(b);
      if (choice === preferred) first = b;
    }
    dialog.addEventListener('cancel', (e) => {
      e.preventDefault();
      give(escape);
    });
    dialog.addEventListener('keydown', (e) => e.stopPropagation());
    dialog.showModal();
    first?.focus();
  });
}

/**
 * Asks for a file name to save under; `chosen` gets it, or '' when the
 * player cancels.
 * @param {string} title
 * @param {string} fileName  offered
 * @param {string} filter  "CSV files (*.csv)"
 * @param {string[]} captions  OK, Cancel, Yes, No in the language spoken
 * @param {(name: string) => void} chosen
 */
export function askFileName(title, fileName, filter, captions, chosen) {
  queue(() => {
    const { dialog, body, buttons, close } = dialogWith(title, 0);
    const label = make('label', 'file-name');
    const caption = make('span');
    caption.textContent = filter;
    const input = make('input');
    input.type = 'text';
    input.value = fileName;
    label.append(caption, input);
    body.append(label);
    let answered = false;
    /** @param {string} name */
    const give = (name) => {
      if (answered) return;
      answered = true;
      close();
      chosen(name);
    };
    const ok = make('button');
    ok.type = 'button';
    ok.textContent = captions[Choice.ok] ?? 'OK';
    ok.addEventListener('click', () => give(input.value.trim()));
    const cancel = make('button');
    cancel.type = 'button';
    cancel.textContent = captions[Choice.cancel] ?? 'Cancel';
    cancel.addEventListener('click', () => give(''));
    buttons.append(ok, cancel);
    input.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') give(input.value.trim());
    });
    dialog.addEventListener('cancel', (e) => {
      e.preventDefault();
      give('');
    });
    dialog.addEventListener('keydown', (e) => e.stopPropagation());
    dialog.showModal();
    input.focus();
    input.select();
  });
}
