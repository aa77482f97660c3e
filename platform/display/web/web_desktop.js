// The page side of the web display driver (web_driver.cpp): one desktop per
// running program, each top-level window a frame of our own around a canvas that
// holds the window's surface pixel for pixel. Input is queued here and taken by
// the program when it waits; a wait resolves as soon as an event arrives.
"use strict";

class GdiSuiteDesktop {
  // The numbers of display::Event::Kind.
  static Kind = {
    MouseMove: 0, MouseDown: 1, MouseUp: 2, KeyDown: 3, KeyUp: 4, Char: 5, Close: 6,
    Exposed: 7, Resized: 8, Moved: 9, FocusGained: 10, FocusLost: 11, Quit: 12,
  };
  static kCaption = 19;  // SM_CYCAPTION: the part of the frame the window manager draws

  constructor(element) {
    this.element = element;
    this.windows = new Map();
    this.queue = [];
    this.wake = null;
    this.heldKeys = new Map();
    this.topZ = 1;
    this.hasKeyboard = true;  // a program started takes the keys until the page is clicked elsewhere
    this.onpaint = null;      // (windowId) => {}: the page redraws its loupe
    this.onended = null;      // (exitCode) => {}: the program has left its main loop
    this.listeners = [];
    this.listen(document, "keydown", (e) => this.key(e, GdiSuiteDesktop.Kind.KeyDown), true);
    this.listen(document, "keyup", (e) => this.key(e, GdiSuiteDesktop.Kind.KeyUp), true);
    this.listen(document, "pointerdown", (e) => { this.hasKeyboard = this.element.contains(e.target); }, true);
    this.listen(window, "blur", () => this.releaseKeys());
  }

  listen(target, type, handler, capture = false) {
    target.addEventListener(type, handler, capture);
    this.listeners.push(() => target.removeEventListener(type, handler, capture));
  }

  // Removes every window and listener: the program has ended.
  close() {
    for (const win of this.windows.values()) win.frame.remove();
    this.windows.clear();
    for (const remove of this.listeners) remove();
    this.listeners = [];
    if (this.wake) this.wake();
  }

  // --- the queue the program takes its input from ---------------------------
  push(event) {
    event.time = performance.now();
    this.queue.push(event);
    if (this.wake) this.wake();
  }

  takeEvent() {
    return this.queue.shift() || null;
  }

  waitForEvent(ms) {
    if (this.queue.length) return Promise.resolve();
    return new Promise((resolve) => {
      let timer = null;
      const done = () => {
        if (timer !== null) clearTimeout(timer);
        this.wake = null;
        resolve();
      };
      this.wake = done;
      if (ms >= 0) timer = setTimeout(done, ms);
    });
  }

  programEnded(code) {
    if (this.onended) this.onended(code);
  }

  // Asks the program to end (its session closes).
  quit() {
    this.push({ kind: GdiSuiteDesktop.Kind.Quit, window: 0 });
  }

  // --- windows ---------------------------------------------------------------
  createWindow(id, title, x, y, width, height, flags, owner) {
    const frame = document.createElement("div");
    frame.className = "gs-window" + (flags & 2 ? " gs-popup" : "") + (flags & 1 ? " gs-sizeable" : "");
    frame.style.display = "none";
    const caption = document.createElement("div");
    caption.className = "gs-caption";
    const icon = document.createElement("canvas");
    icon.className = "gs-icon";
    icon.width = icon.height = 16;
    const text = document.createElement("span");
    text.className = "gs-title";
    text.textContent = title;
    caption.append(icon, text);
    if (flags & 4) {
      const close = document.createElement("button");
      close.className = "gs-close";
      close.type = "button";
      close.title = "Close";
      close.textContent = "\u00d7";
      close.addEventListener("click", () => this.push({ kind: GdiSuiteDesktop.Kind.Close, window: id }));
      caption.append(close);
    }
    const canvas = document.createElement("canvas");
    canvas.className = "gs-surface";
    canvas.width = width;
    canvas.height = height;
    frame.append(caption, canvas);
    const win = { id, frame, caption, icon, text, canvas, owner, x, y, enabled: true,
                  context: canvas.getContext("2d", { willReadFrequently: true }) };
    this.windows.set(id, win);
    this.element.append(frame);
    this.place(win);
    this.mouseInput(win);
    this.moveInput(win);
    if (flags & 1) this.sizeInput(win);
  }

  destroyWindow(id) {
    const win = this.windows.get(id);
    if (!win) return;
    win.frame.remove();
    this.windows.delete(id);
    this.markActive();
  }

  setTitle(id, title) {
    const win = this.windows.get(id);
    if (win) win.text.textContent = title;
  }

  setBounds(id, x, y, width, height) {
    const win = this.windows.get(id);
    if (!win) return;
    win.x = x;
    win.y = y;
    this.place(win);
  }

  setVisible(id, visible) {
    const win = this.windows.get(id);
    if (!win) return;
    win.frame.style.display = visible ? "" : "none";
    if (visible) this.raise(id);
    else this.markActive();
  }

  setEnabled(id, enabled) {
    const win = this.windows.get(id);
    if (!win) return;
    win.enabled = enabled;
    win.frame.classList.toggle("gs-disabled", !enabled);
  }

  raise(id) {
    const win = this.windows.get(id);
    if (!win) return;
    win.frame.style.zIndex = String(++this.topZ);
    this.markActive();
  }

  // A canvas holding the ImageData, to draw or encode it.
  static canvasOf(image) {
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    canvas.getContext("2d").putImageData(image, 0, 0);
    return canvas;
  }

  setIcon(id, image) {
    const win = this.windows.get(id);
    if (!win) return;
    const source = GdiSuiteDesktop.canvasOf(image);
    const context = win.icon.getContext("2d");
    context.imageSmoothingEnabled = false;
    context.clearRect(0, 0, 16, 16);
    context.drawImage(source, 0, 0, 16, 16);
  }

  // --- the pointer over the program's surfaces (CSS: var(--gs-pointer)) ----
  setCursor(name) {
    this.pointer = name;
    this.showPointer();
  }

  setCursorImage(image, hotX, hotY) {
    this.setCursor(`url(${GdiSuiteDesktop.canvasOf(image).toDataURL()}) ${hotX} ${hotY}, default`);
  }

  showCursor(shown) {
    this.pointerHidden = !shown;
    this.showPointer();
  }

  showPointer() {
    this.element.style.setProperty("--gs-pointer", this.pointerHidden ? "none" : this.pointer || "default");
  }

  present(id, surfaceWidth, surfaceHeight, x, y, image) {
    const win = this.windows.get(id);
    if (!win) return;
    if (win.canvas.width !== surfaceWidth || win.canvas.height !== surfaceHeight) {
      win.canvas.width = surfaceWidth;
      win.canvas.height = surfaceHeight;
    }
    win.context.putImageData(image, x, y);
    if (this.onpaint) this.onpaint(id);
  }

  setClipboard(text) {
    // The program keeps its own copy; the system clipboard is a courtesy the browser may refuse.
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(() => {});
  }

  // The visible windows, the topmost last.
  windowsBottomToTop() {
    return [...this.windows.values()]
      .filter((win) => win.frame.style.display !== "none")
      .sort((a, b) => Number(a.frame.style.zIndex || 0) - Number(b.frame.style.zIndex || 0));
  }

  // The frame draws caption and border outside the surface, as a window manager does.
  place(win) {
    const border = win.frame.classList.contains("gs-sizeable") ? 4 : 3;
    win.frame.style.left = `${win.x - border}px`;
    win.frame.style.top = `${win.y - GdiSuiteDesktop.kCaption - border}px`;
  }

  markActive() {
    const shown = this.windowsBottomToTop();
    const top = shown[shown.length - 1];
    for (const win of this.windows.values()) win.frame.classList.toggle("gs-active", win === top);
  }

  // --- input -----------------------------------------------------------------
  static modifiers(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
  }

  mouseInput(win) {
    const { canvas } = win;
    const send = (kind, e) => {
      const rect = canvas.getBoundingClientRect();
      // One CSS pixel per surface pixel; a zoomed page scales both alike.
      const x = Math.floor((e.clientX - rect.left) * canvas.width / rect.width);
      const y = Math.floor((e.clientY - rect.top) * canvas.height / rect.height);
      this.push({ kind, window: win.id, x, y, button: e.button, modifiers: GdiSuiteDesktop.modifiers(e) });
    };
    canvas.addEventListener("pointerdown", (e) => {
      canvas.setPointerCapture(e.pointerId);
      this.hasKeyboard = true;
      e.preventDefault();
      send(GdiSuiteDesktop.Kind.MouseDown, e);
    });
    canvas.addEventListener("pointerup", (e) => send(GdiSuiteDesktop.Kind.MouseUp, e));
    canvas.addEventListener("pointermove", (e) => send(GdiSuiteDesktop.Kind.MouseMove, e));
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  }

  // Dragging the caption moves the window; the program hears where it stands.
  moveInput(win) {
    this.drag(win.caption, win, (dx, dy, start) => {
      win.x = start.x + dx;
      win.y = start.y + dy;
      this.place(win);
    }, () => this.push({ kind: GdiSuiteDesktop.Kind.Moved, window: win.id, x: win.x, y: win.y }));
  }

  // A sizeable window has a grip in its lower right corner.
  sizeInput(win) {
    const grip = document.createElement("div");
    grip.className = "gs-grip";
    win.frame.append(grip);
    this.drag(grip, win, (dx, dy, start) => {
      const width = Math.max(start.width + dx, 100);
      const height = Math.max(start.height + dy, 40);
      if (width !== win.canvas.width || height !== win.canvas.height)
        this.push({ kind: GdiSuiteDesktop.Kind.Resized, window: win.id, width, height });
    }, () => {});
  }

  drag(handle, win, moved, ended) {
    handle.addEventListener("pointerdown", (e) => {
      if (e.button !== 0 || e.target.closest(".gs-close") || !win.enabled) return;
      e.preventDefault();
      handle.setPointerCapture(e.pointerId);
      const start = { px: e.clientX, py: e.clientY, x: win.x, y: win.y,
                      width: win.canvas.width, height: win.canvas.height };
      const move = (m) => moved(Math.round(m.clientX - start.px), Math.round(m.clientY - start.py), start);
      const up = () => {
        handle.removeEventListener("pointermove", move);
        handle.removeEventListener("pointerup", up);
        ended();
      };
      handle.addEventListener("pointermove", move);
      handle.addEventListener("pointerup", up);
    });
  }

  key(e, kind) {
    if (!this.hasKeyboard || !this.windows.size) return;
    const target = e.target;
    if (target && target.closest && target.closest("input, textarea, select, button:not(.gs-close)")) return;
    // The browser keeps reload, full screen and its developer tools.
    if (e.metaKey || ["F5", "F11", "F12"].includes(e.code)) return;
    e.preventDefault();
    if (kind === GdiSuiteDesktop.Kind.KeyDown) this.heldKeys.set(e.code, e.key);
    else this.heldKeys.delete(e.code);
    this.push({ kind, window: this.activeId(), code: e.code, key: e.key, modifiers: GdiSuiteDesktop.modifiers(e) });
  }

  activeId() {
    const shown = this.windowsBottomToTop();
    return shown.length ? shown[shown.length - 1].id : 0;
  }

  // Keys held when the page loses the focus are let go, so none stays down.
  releaseKeys() {
    for (const [code, key] of this.heldKeys)
      this.push({ kind: GdiSuiteDesktop.Kind.KeyUp, window: this.activeId(), code, key, modifiers: 0 });
    this.heldKeys.clear();
  }
}
