// A scrolling view of many rows of one height that puts only the rows in
// sight (and a few around them) into the page, so that 50 000 rows of
// assembly cost no more to show, scroll or mark than 50.

const OVERSCAN = 20;

export class VirtualRows {
  // "fillRow(div, index)" fills the element of row "index" (its text, its
  // class); it is called again whenever the row comes into sight or its
  // mark changes.
  constructor(element, fillRow) {
    this.element = element;
    this.fillRow = fillRow;
    this.count = 0;
    this.marks = [];  // [from, to) ranges of rows and their colour
    this.rowHeight = 0;
    this.spacer = document.createElement("div");
    this.spacer.className = "spacer";
    this.rows = document.createElement("div");
    this.rows.className = "rows";
    this.spacer.append(this.rows);
    element.replaceChildren(this.spacer);
    this.first = 0;
    this.last = 0;
    this.scheduled = false;
    element.addEventListener("scroll", () => this.schedule());
    new ResizeObserver(() => this.schedule()).observe(element);
  }

  setCount(count) {
    this.count = count;
    this.marks = [];
    this.element.scrollTop = 0;
    this.render(true);
  }

  // Marks rows with a colour and scrolls the first range into view, its
  // middle at the middle of the view (its start at the top when it is taller
  // than the view).
  mark(ranges, colour) {
    if (ranges.length === 0 && this.marks.length === 0) return;
    this.marks = ranges.map(([from, to]) => ({ from, to, colour }));
    if (ranges.length > 0) {
      const height = this.measure();
      const [from, to] = ranges[0];
      const view = this.element.clientHeight;
      const block = (to - from) * height;
      const top = block >= view ? from * height : (from * height + block / 2) - view / 2;
      this.element.scrollTop = Math.max(0, top);
    }
    this.render(true);
  }

  colourOf(index) {
    for (const mark of this.marks) if (index >= mark.from && index < mark.to) return mark.colour;
    return "";
  }

  measure() {
    if (!this.rowHeight) {
      const probe = document.createElement("div");
      probe.className = "row";
      probe.textContent = "0";
      this.rows.append(probe);
      this.rowHeight = probe.getBoundingClientRect().height || 18;
      probe.remove();
    }
    return this.rowHeight;
  }

  schedule() {
    if (this.scheduled) return;
    this.scheduled = true;
    requestAnimationFrame(() => {
      this.scheduled = false;
      this.render(false);
    });
  }

  render(force) {
    if (this.element.offsetParent === null && !force) return;  // hidden
    const height = this.measure();
    this.spacer.style.height = `${this.count * height}px`;
    const top = this.element.scrollTop;
    const view = this.element.clientHeight || 600;
    const first = Math.max(0, Math.floor(top / height) - OVERSCAN);
    const last = Math.min(this.count, Math.ceil((top + view) / height) + OVERSCAN);
    if (!force && first === this.first && last === this.last) return;
    this.first = first;
    this.last = last;
    const fragment = document.createDocumentFragment();
    for (let i = first; i < last; i++) {
      const div = document.createElement("div");
      div.className = "row";
      div.dataset.row = String(i);
      this.fillRow(div, i);
      const colour = this.colourOf(i);
      if (colour) div.style.backgroundColor = colour;
      fragment.append(div);
    }
    this.rows.style.transform = `translateY(${first * height}px)`;
    this.rows.replaceChildren(fragment);
  }
}
