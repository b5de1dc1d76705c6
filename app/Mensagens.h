#pragma once

#include <QString>

class QWidget;

// Every box the window shows goes through one of these, so that the texts the operator reads can
// be checked without a display. The window never calls QMessageBox itself.
class Mensagens {
 public:
  virtual ~Mensagens() = default;
  // A plain information box (expected conditions: empty search field, nothing found, saved).
  virtual void informar(const QString& texto) = 0;
  // An error box: the application's default error handler and the "Gerar" error report.
  virtual void erro(const QString& texto) = 0;
  // A yes/no question; true for yes.
  virtual bool perguntar(const QString& texto) = 0;
  // A long text to read and scroll through (the notes of a load); a plain box unless the service has
  // a better one.
  virtual void mostrarTexto(const QString& texto) { informar(texto); }
};

// The real boxes, titled with the application's title and modal to the given window.
class MensagensCaixa : public Mensagens {
 public:
  explicit MensagensCaixa(QWidget* janela = nullptr) : m_janela(janela) {}
  void definirJanela(QWidget* janela) { m_janela = janela; }
  // When the program is told to end: no more boxes (a shutdown must not wait for a click); the
  // texts go to the standard error output and every question is answered no.
  void silenciar() { m_silenciosa = true; }

  void informar(const QString& texto) override;
  void erro(const QString& texto) override;
  bool perguntar(const QString& texto) override;
  // A window with the text in a scrolling, selectable box and a "Fechar" button.
  void mostrarTexto(const QString& texto) override;

 private:
  QWidget* m_janela;
  bool m_silenciosa = false;
};

// For runs without a display (the window capture): every text goes to the standard error output.
class MensagensConsole : public Mensagens {
 public:
  void informar(const QString& texto) override;
  void erro(const QString& texto) override;
  bool perguntar(const QString& texto) override;
};

// The text of an error box with the place of the window's log file at its end ("Registro de eventos:
// /caminho/corvan-balanca.log"), for the IT person the operator calls; unchanged without a log file.
// Forwards every box to another message service with the normal arrow cursor: a busy cursor set for
// a command never stays over a box that waits for the operator.
class MensagensSemEspera : public Mensagens {
 public:
  explicit MensagensSemEspera(Mensagens& destino) : m_destino(destino) {}
  void informar(const QString& texto) override;
  void erro(const QString& texto) override;
  bool perguntar(const QString& texto) override;
  void mostrarTexto(const QString& texto) override;

 private:
  Mensagens& m_destino;
};

// The busy cursor while a command runs, from creation to destruction.
class CursorOcupado {
 public:
  CursorOcupado();
  ~CursorOcupado();
  CursorOcupado(const CursorOcupado&) = delete;
  CursorOcupado& operator=(const CursorOcupado&) = delete;
};

QString ComLocalDoLog(const QString& texto);

// The application's title: the task bar text and the title of every box.
QString TituloAplicacao();
